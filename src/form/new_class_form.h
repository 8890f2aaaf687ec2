// frmNewClass as a form: its controls, made from its table (form/new_class_controls.h).
#pragma once

#include "form/form_ids.h"
#include "form/form_table.h"
#include "platform/controls.h"

#include <optional>
#include <string>

namespace kx {

struct FrmNewClass {
    explicit FrmNewClass(Widgets& widgets);
    FrmNewClass(const FrmNewClass&) = delete;
    FrmNewClass& operator=(const FrmNewClass&) = delete;

    Control self; // the dialog itself
    KX_TABLE_MEMBERS(KX_NEW_CLASS_CONTROLS)
    FormModel model;
    // The class this dialog renames (its name only: the limit box is hidden); nothing: it makes a new one.
    std::optional<std::string> renames;
    // The point on whose monitor the dialog opened (the cursor's at the tray pick): its messages open there.
    std::optional<CursorPos> openedAt;
};

} // namespace kx
