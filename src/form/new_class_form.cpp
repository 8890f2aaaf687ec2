/*
 * Builds the new class dialog from its table: each control is made on the given widgets from its
 * design, and the model lists the dialog first, then its controls in table order.
 */
#include "form/new_class_form.h"

#include "form/control_design.h"
#include "values/limit_rule.h"

#include <stdexcept>

namespace kx {
namespace {

ControlDesign newClassDesign(ControlId id) {
    using enum ControlId;
    using enum ControlKind;
    using namespace design;
    switch (id) {
        // clang-format off
#define KX_NEW_CLASS_CASE(name, row) KX_TABLE_CASE(frmNewClass_##name, "frmNewClass_" #name, row)
        // Rows get ids and names prefixed frmNewClass_, since Form1 has controls of the same
        // names.
        KX_NEW_CLASS_CONTROLS(KX_TABLE_CASE_AS_NAMED, KX_NEW_CLASS_CASE)
#undef KX_NEW_CLASS_CASE
        // clang-format on
    default: throw std::invalid_argument("not a control of the new class dialog");
    }
}

} // namespace

#define KX_TABLE_CONTROL(name) name(newClassDesign(ControlId::frmNewClass_##name), w)

FrmNewClass::FrmNewClass(Widgets& w)
    : self(newClassDesign(ControlId::frmNewClass), w) KX_TABLE_MAKE(KX_NEW_CLASS_CONTROLS) {
    model.controls = KX_TABLE_LIST(KX_NEW_CLASS_CONTROLS);
}

#undef KX_TABLE_CONTROL

} // namespace kx
