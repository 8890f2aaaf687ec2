/*
 * Gives each control of the main window its design at creation: one switch case per row of the
 * Form1 table, each returning that row named after its control and id.
 */
#include "form/layout.h"

#include "form/control_design.h"
#include "form/form_table.h"
#include "values/limit_rule.h"

#include <stdexcept>

namespace kx::layout {
namespace {

const Font kSimHei9{"黑体", 9, false, false};
const Font kSimHei105{"黑体", 10.5, false, false};
const Font kSimHei12{"黑体", 12, false, false};
const Font kSimHei22{"黑体", 22, false, false}; // 29 pixels at 96 DPI: a name read across a classroom
const Font kSimHei110Bold{"黑体", 110.25, true, false};
const Font kSimSun105{"宋体", 10.5, false, false};
const Font kSimSun15Bold{"宋体", 15, true, false};

} // namespace

ControlDesign mainWindowDesign(ControlId id) {
    using enum ControlId;
    using enum ControlKind;
    using namespace design;
    switch (id) {
        // clang-format off
        KX_FORM1_CONTROLS(KX_TABLE_CASE_AS_NAMED, KX_TABLE_CASE_AS_NAMED)
        // clang-format on
    default: throw std::invalid_argument("not a control of the main window");
    }
}

} // namespace kx::layout
