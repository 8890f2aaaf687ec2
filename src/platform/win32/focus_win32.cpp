/*
 * Moves the keyboard focus among one form's controls in the design's tab-index order and restores
 * it when the form is activated again. Only visible, enabled controls of that form that take focus
 * count. onActivate stores the focused child in lastFocus_ on deactivation and hands it back on
 * activation, falling back to the first in tab order, then to the form itself.
 */
#include "platform/win32/focus_win32.h"

#include "platform/win32/win32_shared.h"

#include <algorithm>
#include <vector>

namespace kx::win32 {
namespace {

bool canTakeFocus(const Widget& w, ControlId form) {
    return w.form == form && takesFocus(w.kind) && w.hwnd && IsWindowVisible(w.hwnd) &&
           IsWindowEnabled(w.hwnd);
}

} // namespace

// Only a strictly smaller tabIndex replaces best, so among equal indexes the control met first in
// the table wins.
HWND Focus::firstInTabOrder(ControlId form) const {
    const Widget* best = nullptr;
    for (const auto& [id, w] : table_.all())
        if (canTakeFocus(*w, form) && (!best || w->model->design().tabIndex < best->model->design().tabIndex))
            best = w.get();
    return best ? best->hwnd : nullptr;
}

bool Focus::moveByTab(HWND from, bool backwards) {
    const Widget* form = table_.of(GetAncestor(from, GA_ROOT));
    if (!form || !isForm(form->kind)) return false;
    std::vector<const Widget*> order;
    for (const auto& [id, w] : table_.all())
        if (canTakeFocus(*w, form->id)) order.push_back(w.get());
    // A form with nothing focusable is still handled: true is returned and the focus stays where
    // it is.
    if (order.empty()) return true;
    std::sort(order.begin(), order.end(), [](const Widget* a, const Widget* b) {
        return a->model->design().tabIndex < b->model->design().tabIndex;
    });
    const HWND focus = GetFocus();
    const auto at =
        std::find_if(order.begin(), order.end(), [&](const Widget* w) { return w->hwnd == focus; });
    const std::size_t n = order.size();
    // With the focus on none of them, Tab goes to the first and Shift+Tab to the last; otherwise
    // it wraps, e.g. n = 3, backwards from 0: (0 + 3 − 1) % 3 = 2.
    std::size_t next = backwards ? n - 1 : 0;
    if (at != order.end()) {
        const std::size_t i = static_cast<std::size_t>(at - order.begin());
        next = backwards ? (i + n - 1) % n : (i + 1) % n;
    }
    SetFocus(order[next]->hwnd);
    return true;
}

FormAnswer Focus::onActivate(const FormMessage& m) {
    const Widget& form = m.w;
    const HWND hwnd = form.hwnd;
    if (LOWORD(m.wp) == WA_INACTIVE) {
        const HWND focus = GetFocus();
        if (focus && IsChild(hwnd, focus)) lastFocus_[form.id] = focus;
        return 0;
    }
    if (IsIconic(hwnd)) return 0;
    // A remembered control that has since been destroyed, hidden or disabled is replaced.
    HWND target = lastFocus_.count(form.id) ? lastFocus_[form.id] : nullptr;
    if (!target || !IsWindow(target) || !IsWindowVisible(target) || !IsWindowEnabled(target))
        target = firstInTabOrder(form.id);
    SetFocus(target ? target : hwnd);
    return 0;
}

void Focus::forget(ControlId form) {
    lastFocus_.erase(form);
}

void Focus::registerMessages(FormMessages& messages) {
    messages.on(WM_ACTIVATE, std::bind_front(&Focus::onActivate, this));
}

} // namespace kx::win32
