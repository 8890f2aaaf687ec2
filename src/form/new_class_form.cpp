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
#define KX_ROW(name, row) case name: return row.named(name, #name);
#define KX_NEW_CLASS_ROW(name, row) case frmNewClass_##name: return row.named(frmNewClass_##name, "frmNewClass_" #name);
        KX_NEW_CLASS_CONTROLS(KX_ROW, KX_NEW_CLASS_ROW)
#undef KX_ROW
#undef KX_NEW_CLASS_ROW
        // clang-format on
    default: throw std::invalid_argument("not a control of the new class dialog");
    }
}

} // namespace

#define KX_SKIP(name, row)
#define KX_INIT(name, row) , name(newClassDesign(ControlId::frmNewClass_##name), w)
#define KX_ADDRESS(name, row) , &name

FrmNewClass::FrmNewClass(Widgets& w)
    : self(newClassDesign(ControlId::frmNewClass), w) KX_NEW_CLASS_CONTROLS(KX_SKIP, KX_INIT) {
    model.controls = {&self KX_NEW_CLASS_CONTROLS(KX_SKIP, KX_ADDRESS)};
}

#undef KX_SKIP
#undef KX_INIT
#undef KX_ADDRESS

} // namespace kx
