// The ids of every control of the program's forms, numbered from their tables: Form1's, frmAbout's, then
// frmNewClass's.
#pragma once

#include "form/about_controls.h"
#include "form/form1_controls.h"
#include "form/new_class_controls.h"
#include "platform/control_ids.h"

namespace kx {

#define KX_ID(name, row) name,
#define KX_ABOUT_ID(name, row) frmAbout_##name,
#define KX_NEW_CLASS_ID(name, row) frmNewClass_##name,
enum class ControlId : int {
    KX_FORM1_CONTROLS(KX_ID, KX_ID) KX_ABOUT_CONTROLS(KX_ID, KX_ABOUT_ID)
        KX_NEW_CLASS_CONTROLS(KX_ID, KX_NEW_CLASS_ID)
};
#undef KX_ID
#undef KX_ABOUT_ID
#undef KX_NEW_CLASS_ID

} // namespace kx
