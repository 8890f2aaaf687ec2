#include "form/about_form.h"

#include "form/control_design.h"
#include "form/release_notes.h"
#include "form/update_check.h"

#include <stdexcept>

namespace kx {
namespace {

const Font kSimSun9Bold{"宋体", 9, true, false};
const Font kSimSun9Underline{"宋体", 9, false, true};

ControlDesign aboutDesign(ControlId id) {
    using enum ControlId;
    using enum ControlKind;
    using namespace design;
    switch (id) {
        // clang-format off
#define KX_ROW(name, row) case name: return row.named(name, #name);
#define KX_ABOUT_ROW(name, row) case frmAbout_##name: return row.named(frmAbout_##name, "frmAbout_" #name);
        KX_ABOUT_CONTROLS(KX_ROW, KX_ABOUT_ROW)
#undef KX_ROW
#undef KX_ABOUT_ROW
        // clang-format on
    default: throw std::invalid_argument("not a control of the About dialog");
    }
}

} // namespace

#define KX_SKIP(name, row)
#define KX_INIT(name, row) , name(aboutDesign(ControlId::frmAbout_##name), w)
#define KX_ADDRESS(name, row) , &name

FrmAbout::FrmAbout(Widgets& w)
    : self(aboutDesign(ControlId::frmAbout), w) KX_ABOUT_CONTROLS(KX_SKIP, KX_INIT) {
    model.controls = {&self KX_ABOUT_CONTROLS(KX_SKIP, KX_ADDRESS)};
}

#undef KX_SKIP
#undef KX_INIT
#undef KX_ADDRESS

} // namespace kx
