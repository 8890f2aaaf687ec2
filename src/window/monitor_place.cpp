#include "window/monitor_place.h"

#include "store/place_file.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace kx::window {
namespace {

double distanceSquared(const PixelRect& r, double x, double y) {
    const double dx = x < r.left ? r.left - x : (x >= r.right ? x - (r.right - 1) : 0);
    const double dy = y < r.top ? r.top - y : (y >= r.bottom ? y - (r.bottom - 1) : 0);
    return dx * dx + dy * dy;
}

int nearestMonitor(const std::vector<Monitor>& monitors, double x, double y) {
    int best = -1;
    double bestDistance = 0;
    for (int i = 0; i < static_cast<int>(monitors.size()); ++i) {
        const double d = distanceSquared(monitors[i].rect, x, y);
        if (best < 0 || d < bestDistance) best = i, bestDistance = d;
    }
    return best;
}

// Indices of the monitors from left to right (top to bottom where they share a left edge).
std::vector<int> leftToRight(const std::vector<Monitor>& monitors) {
    std::vector<int> order(monitors.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const auto &ra = monitors[a].rect, &rb = monitors[b].rect;
        return ra.left != rb.left ? ra.left < rb.left : ra.top < rb.top;
    });
    return order;
}

const Monitor* primaryMonitor(const std::vector<Monitor>& monitors) {
    for (const auto& m : monitors)
        if (m.primary) return &m;
    return monitors.empty() ? nullptr : &monitors.front();
}

const Monitor* namedMonitor(const std::vector<Monitor>& monitors, const std::string& name) {
    for (const auto& m : monitors)
        if (!name.empty() && m.deviceName == name) return &m;
    return nullptr;
}

// The remembered monitor, when it is attached: the same device with the same size.
const Monitor* rememberedMonitor(const Form1& f) {
    if (!f.place) return nullptr;
    for (const auto& m : f.monitors)
        if (m.deviceName == f.place->deviceName && m.rect.width() == f.place->width &&
            m.rect.height() == f.place->height)
            return &m;
    return nullptr;
}

double currentTwipsPerPixel(const Form1& f) {
    return f.os.desktop.twipsPerPixelX();
}

// From monitor m's right edge to the panel's right edge, in twips at the panel's scale.
double rightTwipsOn(const Form1& f, const Monitor& m) {
    return m.rect.right * currentTwipsPerPixel(f) - (static_cast<double>(f.self.left()) + f.self.width());
}

// The panel's own monitor by name, and its distance from that monitor's right edge: read before the list
// of monitors is read anew.
struct OwnMonitor {
    std::string name;
    double rightTwips = kDesignRightTwips;
};

OwnMonitor ownMonitor(const Form1& f) {
    const int own = panelMonitor(f);
    if (own < 0) return {};
    return {f.monitors[static_cast<std::size_t>(own)].deviceName,
            rightTwipsOn(f, f.monitors[static_cast<std::size_t>(own)])};
}

// The area of the panel that lies on r, in square pixels.
double shareOn(const PixelRect& r, double left, double top, double right, double bottom) {
    const double w = std::min<double>(r.right, right) - std::max<double>(r.left, left);
    const double h = std::min<double>(r.bottom, bottom) - std::max<double>(r.top, top);
    return w > 0 && h > 0 ? w * h : 0;
}

void putFromRight(Form1& f, const Monitor& m, double rightTwips) {
    const double tpp = twipsPerPixelAt(m.dpi);
    putOnMonitor(f, m, m.rect.right - (rightTwips + f.self.width()) / tpp);
}

// Takes monitor m's scale. The cached pixel size follows, so that the cursor poll keeps comparing with
// the same part of the panel.
void takeScale(Form1& f, const Monitor& m) {
    const double before = currentTwipsPerPixel(f);
    f.os.widgets.useDpi(m.dpi);
    const double after = currentTwipsPerPixel(f);
    if (after == before) return;
    f.pxWidth = static_cast<float>(f.pxWidth * before / after);
    f.pxHeight = static_cast<float>(f.pxHeight * before / after);
}

// Where the panel goes on the monitors attached now, by what is remembered: the remembered monitor when it
// is attached (same device, same size); else, when that was not the primary, the first other monitor from
// the left (another room's projector); else the primary. The remembered distance from the right edge holds
// on a monitor of its kind (the same one, another projector, another laptop screen); on the primary in
// place of a projector the panel goes to the design's place, the primary's top right.
struct Destination {
    const Monitor* monitor = nullptr;
    double rightTwips = kDesignRightTwips;
};

Destination destination(const Form1& f) {
    const Monitor* m = rememberedMonitor(f);
    if (!m && f.place && !f.place->primary)
        for (const int i : leftToRight(f.monitors))
            if (!f.monitors[i].primary) {
                m = &f.monitors[i];
                break;
            }
    if (!m) m = primaryMonitor(f.monitors);
    if (!m || !f.place) return {m};
    const bool sameKind = m == rememberedMonitor(f) || m->primary == f.place->primary;
    return {m, sameKind ? f.place->rightTwips : kDesignRightTwips};
}

// The panel goes where the rule above says: the same place on the same monitors, at a start as after a
// change of the displays.
void placeByRule(Form1& f) {
    const Destination d = destination(f);
    if (!d.monitor) {
        f.self.setTop(0); // no monitor reported: the top of the desktop, where the window was created
        return;
    }
    putFromRight(f, *d.monitor, d.rightTwips);
}

} // namespace

int panelMonitor(const Form1& f) {
    // The hand decides while it carries the panel: monitors may overlap (a mirrored or odd layout), and the
    // panel must not snap back to another one under the hand.
    if (f.dragging) return monitorForCursor(f.monitors, CursorPos{f.dragX, f.dragY});
    const double tpp = currentTwipsPerPixel(f);
    const double left = f.self.left() / tpp, top = f.self.top() / tpp;
    const double right = (static_cast<double>(f.self.left()) + f.self.width()) / tpp;
    const double bottom = (static_cast<double>(f.self.top()) + f.self.height()) / tpp;
    int best = -1;
    double bestShare = 0;
    for (int i = 0; i < static_cast<int>(f.monitors.size()); ++i) {
        const double share = shareOn(f.monitors[i].rect, left, top, right, bottom);
        if (share > bestShare) best = i, bestShare = share;
    }
    return best >= 0 ? best : nearestMonitor(f.monitors, (left + right) / 2, (top + bottom) / 2);
}

int monitorForCursor(const std::vector<Monitor>& monitors, CursorPos cursor) {
    const double x = cursor.x, y = cursor.y;
    int best = -1;
    double bestDistance = 0;
    for (int i = 0; i < static_cast<int>(monitors.size()); ++i) {
        const auto& r = monitors[i].rect;
        if (x < r.left || x >= r.right) continue;
        const double d = distanceSquared(r, x, y); // 0 under the cursor
        if (best < 0 || d < bestDistance) best = i, bestDistance = d;
    }
    return best >= 0 ? best : nearestMonitor(monitors, x, y);
}

void putOnMonitor(Form1& f, const Monitor& m, double leftPixels) {
    const double before = currentTwipsPerPixel(f);
    takeScale(f, m);
    const double tpp = currentTwipsPerPixel(f);
    // At a new scale the window kept its place in pixels, which the same twips no longer name: set both.
    const bool rescaled = tpp != before;
    // Whole pixels, and the panel's last partial pixel still on the monitor.
    const double width = std::ceil(f.self.width() / tpp - 1e-9);
    double left = std::round(leftPixels);
    left = std::max(std::min(left, m.rect.right - width), static_cast<double>(m.rect.left));
    const auto leftTwips = static_cast<float>(left * tpp);
    const auto topTwips = static_cast<float>(m.rect.top * f.os.desktop.twipsPerPixelY());
    if (rescaled || f.self.left() != leftTwips) f.self.setLeft(leftTwips);
    if (rescaled || f.self.top() != topTwips) f.self.setTop(topTwips);
}

void putUnderHand(Form1& f) {
    const int target = monitorForCursor(f.monitors, CursorPos{f.dragX, f.dragY});
    if (target < 0) return;
    const Monitor& m = f.monitors[static_cast<std::size_t>(target)];
    putOnMonitor(f, m, f.dragX - f.dragX0 / twipsPerPixelAt(m.dpi));
}

void pinToOwnMonitor(Form1& f) {
    const int own = panelMonitor(f);
    if (own < 0) {
        f.self.setTop(0); // no monitor known: the top of the desktop
        return;
    }
    putOnMonitor(f, f.monitors[own], f.self.left() / currentTwipsPerPixel(f));
}

std::optional<PanelPlace> currentPlace(const Form1& f) {
    const int own = panelMonitor(f);
    if (own < 0) return std::nullopt;
    const Monitor& m = f.monitors[static_cast<std::size_t>(own)];
    PanelPlace place;
    place.rightTwips = static_cast<std::int32_t>(std::lround(std::max(0.0, rightTwipsOn(f, m))));
    place.primary = m.primary;
    place.width = m.rect.width();
    place.height = m.rect.height();
    place.deviceName = m.deviceName;
    return place;
}

void rememberPlace(Form1& f) {
    const auto place = currentPlace(f);
    if (!place) return;
    f.place = place;
    // Should the write fail, the close tries again.
    if (!f.secondInstance) store::savePlace(f.dataFolder(), *f.place, f.placeOnDisk);
}

void placeByTheRule(Form1& f) {
    f.monitors = f.os.desktop.monitors();
    placeByRule(f);
}

void windowMoved(Form1& f, const PixelRect& rect) {
    const double tpp = currentTwipsPerPixel(f);
    f.self.takePlaceFromWidget(static_cast<float>(rect.left * tpp), static_cast<float>(rect.top * tpp));
    // Its size is the program's (the roll's height, the scale's width): one that was changed goes back.
    const auto px = [&](double twips) { return static_cast<std::int32_t>(std::lround(twips / tpp)); };
    if (rect.width() != px(f.self.left() + f.self.width()) - px(f.self.left()) ||
        rect.height() != px(f.self.top() + f.self.height()) - px(f.self.top()))
        f.self.setHeight(f.self.height());
    f.monitors = f.os.desktop.monitors();
    // Windows moves a window on its own when the displays change, before or after it says so: the same rule
    // as for a change of the displays puts the panel where these monitors want it, whatever the order. While
    // the teacher carries it, the hand holds it.
    if (f.dragging)
        putUnderHand(f);
    else
        placeByRule(f);
}

void dpiChanged(Form1& f) {
    const OwnMonitor own = ownMonitor(f);
    f.monitors = f.os.desktop.monitors();
    const Monitor* m = namedMonitor(f.monitors, own.name);
    if (!m && panelMonitor(f) >= 0) m = &f.monitors[static_cast<std::size_t>(panelMonitor(f))];
    if (m) putFromRight(f, *m, own.rightTwips);
}

void moveToNextMonitor(Form1& f) {
    f.monitors = f.os.desktop.monitors();
    const int own = panelMonitor(f);
    if (own < 0) return;
    const auto order = leftToRight(f.monitors);
    const auto at = std::find(order.begin(), order.end(), own) - order.begin();
    const int next = order[static_cast<std::size_t>(at + 1) % order.size()];
    putFromRight(f, f.monitors[next], kDesignRightTwips);
    rememberPlace(f);
}

namespace {
constexpr Row kRows[] = {
    {Trigger::trayItem(kNextMonitorItem),
     moveToNextMonitor,
     {.shown = [](Form1& f) { return f.os.desktop.monitors().size() >= 2; }}},
};
} // namespace

std::span<const Row> monitorRows() {
    return kRows;
}

} // namespace kx::window
