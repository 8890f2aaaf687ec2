// The control model: every control of a form is plain data. A setter stores the value and passes the
// change on to the real widget at once; a getter returns exactly what was last set.
#pragma once

#include "platform/platform.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kx {

enum class ControlKind { Form, Label, Button, CheckBox, TextBox, Panel, Picture, DialogForm };

using Colour = std::uint32_t;                  // &H00BBGGRR
constexpr Colour kDefaultColour = 0xFFFFFFFFu; // the platform's standard colour for the kind of control
constexpr Colour kPanelColour = 0x00FFFFC0u;   // light cyan of the main window

struct Font {
    std::string face; // empty: the default font
    double points = 0;
    bool bold = false;
    bool underline = false;
};

// Design values of a control: what it is when created.
struct ControlDesign {
    ControlId id;
    std::string_view name; // as the program calls it, for logs and test output
    ControlKind kind;
    ControlId container;
    float left, top, width, height; // twips, relative to the container's client area
    std::string text;
    Font font;
    Colour back = kDefaultColour;
    Colour fore = kDefaultColour;
    bool enabled = true;
    bool visible = true;
    int tabIndex = 0;
    bool multiLine = false;
    bool verticalScroll = false;
    bool readOnly = false;
    bool isDefault = false; // the Enter button of a dialog
    bool isCancel = false;  // the Esc button of a dialog
    bool link = false;      // a label that acts on a click: the hand cursor over it
    bool inkInside = false; // a label whose caption's ink must lie whole inside it (the big number)
};

class Control {
  public:
    Control(ControlDesign design, Widgets& widgets) : d_(std::move(design)), widgets_(widgets) {}
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const ControlDesign& design() const { return d_; }
    ControlId id() const { return d_.id; }
    ControlKind kind() const { return d_.kind; }

    const std::string& text() const { return d_.text; }
    void setText(std::string text) {
        d_.text = std::move(text);
        ++textRevision_;
        widgets_.controlChanged(*this, ControlProperty::Text);
    }
    // Counts the changes of the text, from 1 at creation: a reader of the text can tell whether it changed.
    std::uint32_t textRevision() const { return textRevision_; }
    bool enabled() const { return d_.enabled; }
    void setEnabled(bool on) {
        d_.enabled = on;
        widgets_.controlChanged(*this, ControlProperty::Enabled);
    }
    bool visible() const { return d_.visible; }
    void setVisible(bool on) {
        d_.visible = on;
        widgets_.controlChanged(*this, ControlProperty::Visible);
    }
    int value() const { return value_; }
    void setValue(int value) {
        value_ = value;
        widgets_.controlChanged(*this, ControlProperty::Value);
    }
    int selStart() const { return selStart_; }
    void setSelStart(int position) {
        selStart_ = position;
        widgets_.controlChanged(*this, ControlProperty::SelStart);
    }
    ControlId container() const { return d_.container; }

    float left() const { return d_.left; }
    float top() const { return d_.top; }
    float width() const { return d_.width; }
    float height() const { return d_.height; }
    void setLeft(float v) {
        d_.left = v;
        widgets_.controlChanged(*this, ControlProperty::Geometry);
    }
    void setTop(float v) {
        d_.top = v;
        widgets_.controlChanged(*this, ControlProperty::Geometry);
    }
    void setHeight(float v) {
        d_.height = v;
        widgets_.controlChanged(*this, ControlProperty::Geometry);
    }

    // What the user typed or clicked, reported by the widget: stored without echoing it back.
    void takeTextFromWidget(std::string text) {
        d_.text = std::move(text);
        ++textRevision_;
    }
    void takeValueFromWidget(int value) { value_ = value; }
    // Where Windows or another program put the window: stored without moving it again.
    void takePlaceFromWidget(float left, float top) {
        d_.left = left;
        d_.top = top;
    }

  private:
    ControlDesign d_;
    Widgets& widgets_;
    int value_ = 0;
    int selStart_ = 0;
    std::uint32_t textRevision_ = 1;
};

// What makes a switched-on timer tick. A plain timer ticks at its interval. A watch ticks when what it looks
// at may have changed, and not otherwise, so that a program at rest wakes the computer for nothing; its
// handler asks the platform what is so, as a poll would, and finds the same.
enum class TimerWake {
    Interval,        // every `interval` ms
    CursorNearPanel, // every `interval` ms while the cursor is on or next to the main window; once a tick has
                     // found it away, asleep until the cursor moves over one of the program's windows (a
                     // tick at once), the program moves or sizes the main window, Windows or another program
                     // moves it, a mouse button comes up on it, or the timer is switched on
    KeyChange,       // the `interval` ms after a key of the key table went down (again, as it repeats) or up,
                     // and after the switch-on; the change itself comes as EventKind::KeysChanged, and only
                     // while such a timer runs are the keys watched
    OutsideMove,     // when Windows or another program has moved or sized the main window
    NewWindow,       // `interval` ms after the switch-on, and shortly after a top-level window of another
                     // program appears or takes the focus
    SecondStart,     // just after each whole second of the local clock
};

class TimerControl {
  public:
    TimerControl(TimerId id, unsigned interval, bool enabled, TimerSwitch& timers,
                 TimerWake wake = TimerWake::Interval)
        : id_(id), interval_(interval), enabled_(enabled), wake_(wake), timers_(timers) {}
    TimerControl(const TimerControl&) = delete;
    TimerControl& operator=(const TimerControl&) = delete;

    TimerId id() const { return id_; }
    unsigned interval() const { return interval_; }
    bool enabled() const { return enabled_; }
    TimerWake wake() const { return wake_; }
    // Only a change starts or stops the timer: switching on a timer that runs does not restart its
    // interval, so a handler may set it on again without delaying the next tick.
    void setEnabled(bool on) {
        if (on == enabled_) return;
        enabled_ = on;
        if (on)
            timers_.startTimer(*this);
        else
            timers_.stopTimer(id_);
    }

  private:
    TimerId id_;
    unsigned interval_;
    bool enabled_;
    TimerWake wake_;
    TimerSwitch& timers_;
};

// A form as the widgets see it: the form's own control first, then its controls in stacking order.
struct FormModel {
    std::vector<Control*> controls;
    std::vector<TimerControl*> timers;
    Control& self() const { return *controls.front(); }
};

} // namespace kx
