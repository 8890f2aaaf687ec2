/*
 * Builds the About dialog from its control table: aboutDesign gives each id's design, and the
 * constructor makes every control from it.
 */
#include "form/about_form.h"

#include "form/control_design.h"
#include "form/release_notes.h"
#include "form/update_check.h"

#include <stdexcept>

namespace kx {
namespace {

const Font kSimSun9Bold{"宋体", 9, true, false};
const Font kSimSun9Underline{"宋体", 9, false, true};

// Ids outside the table throw invalid_argument rather than yielding a blank design.
ControlDesign aboutDesign(ControlId id) {
    using enum ControlId;
    using enum ControlKind;
    using namespace design;
    switch (id) {
        // clang-format off
#define KX_ABOUT_CASE(name, row) KX_TABLE_CASE(frmAbout_##name, "frmAbout_" #name, row)
        KX_ABOUT_CONTROLS(KX_TABLE_CASE_AS_NAMED, KX_ABOUT_CASE)
#undef KX_ABOUT_CASE
        // clang-format on
    default: throw std::invalid_argument("not a control of the About dialog");
    }
}

} // namespace

// Expanded once per table control inside the constructor's initialiser list, then undefined.
#define KX_TABLE_CONTROL(name) name(aboutDesign(ControlId::frmAbout_##name), w)

FrmAbout::FrmAbout(Widgets& w) : self(aboutDesign(ControlId::frmAbout), w) KX_TABLE_MAKE(KX_ABOUT_CONTROLS) {
    model.controls = KX_TABLE_LIST(KX_ABOUT_CONTROLS);
}

#undef KX_TABLE_CONTROL

} // namespace kx
