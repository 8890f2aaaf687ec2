/*
 * Owns one record per control's real window, keyed by control id. Retiring a form moves its
 * records into a side list rather than freeing them, so a Widget reference a running handler still
 * holds stays valid until dropRetired. Lookups by window or by form kind scan every record in id
 * order.
 */
#include "platform/win32/widget_table_win32.h"

namespace kx::win32 {

Widget& WidgetTable::add(const Control& model, ControlId form) {
    auto owned = std::make_unique<Widget>();
    owned->procs = procs_;
    owned->model = &model;
    owned->id = model.id();
    owned->kind = model.kind();
    owned->form = form;
    Widget& w = *owned;
    // A second add with the same id replaces the record and destroys the earlier one.
    widgets_[w.id] = std::move(owned);
    return w;
}

void WidgetTable::retire(const FormModel& form) {
    for (const Control* c : form.controls) {
        auto it = widgets_.find(c->id());
        if (it == widgets_.end()) continue;
        // Moving the unique_ptr keeps the Widget at its address.
        retired_.push_back(std::move(it->second));
        widgets_.erase(it);
    }
}

Widget* WidgetTable::find(ControlId id) const {
    const auto it = widgets_.find(id);
    return it == widgets_.end() ? nullptr : it->second.get();
}

Widget* WidgetTable::of(HWND hwnd) const {
    if (!hwnd) return nullptr;
    for (const auto& [id, w] : widgets_)
        if (w->hwnd == hwnd) return w.get();
    return nullptr;
}

HWND WidgetTable::hwndOf(ControlId id) const {
    const Widget* w = find(id);
    return w ? w->hwnd : nullptr;
}

HWND WidgetTable::formHwnd(ControlKind kind) const {
    for (const auto& [id, w] : widgets_)
        if (w->kind == kind && w->hwnd) return w->hwnd;
    return nullptr;
}

} // namespace kx::win32
