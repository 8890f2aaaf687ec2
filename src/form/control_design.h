// How the forms' tables write a control's design: one call with its kind, container, place and size in
// twips, caption or text, font, back colour and tab index, then what differs from a plain control of its
// kind.
#pragma once

#include "platform/controls.h"

#include <string>

namespace kx::design {

// The platform's default font for the kind of control.
inline const Font kPlainFont{};

constexpr Colour kBlack = 0x00000000;
constexpr Colour kBlue = 0x00FF0000;

class Row {
  public:
    Row(ControlKind kind, ControlId container, float left, float top, float width, float height,
        std::string_view text, Font font, Colour back, int tabIndex)
        : d_{ControlId{}, {}, kind, container, left, top, width, height, std::string(text), std::move(font)} {
        d_.back = back;
        d_.tabIndex = tabIndex;
    }

    Row& hidden() {
        d_.visible = false;
        return *this;
    }
    Row& disabled() {
        d_.enabled = false;
        return *this;
    }
    Row& fore(Colour colour) {
        d_.fore = colour;
        return *this;
    }
    Row& readOnlyScrolling() { // a multi-line text box with a vertical scroll bar, for reading
        d_.multiLine = d_.verticalScroll = d_.readOnly = true;
        return *this;
    }
    Row& defaultAndCancel() { // a dialog's Enter and Esc button
        d_.isDefault = d_.isCancel = true;
        return *this;
    }
    Row& defaultButton() { // a dialog's Enter button
        d_.isDefault = true;
        return *this;
    }
    Row& cancelButton() { // a dialog's Esc button
        d_.isCancel = true;
        return *this;
    }
    Row& link() {
        d_.link = true;
        return *this;
    }
    Row& inkInside() {
        d_.inkInside = true;
        return *this;
    }

    // The design of the control with this id and name.
    ControlDesign named(ControlId id, std::string_view name) const {
        ControlDesign d = d_;
        d.id = id;
        d.name = name;
        return d;
    }

  private:
    ControlDesign d_;
};

} // namespace kx::design
