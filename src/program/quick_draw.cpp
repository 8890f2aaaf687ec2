#include "program/quick_draw.h"

#include "draw/draw_engine.h"
#include "form/layout.h"
#include "form/message.h"
#include "form/window_look.h"
#include "remote/key_sequence.h"
#include "window/roll.h"

namespace kx::program {
namespace {

using remote::Gesture;

constexpr Row kRows[] = {
    {Trigger::clicker(Gesture::Completed), quickDraw},
    {Trigger::clicker(Gesture::Returned), returnFromQuickDraw},
};

} // namespace

// The focus remembered, a number drawn and committed at once, the panel more opaque. A limit the draw cannot
// use takes the draw's error path; the opacity then stays as it was. The number stays in full view over the
// slideshow whatever the mouse does, until the return key, with the clicker's hint over it (and the warning
// while the store cannot be written).
void quickDraw(Form1& f) {
    f.heldDownSince.reset();                 // the clicker's return rolls the panel up, as ever
    f.win = window::focusOwnerToReturnTo(f); // once, before any draw attempt
    if (draw::candidateDraw(f)) {
        draw::commit(f);
        f.os.widgets.setTranslucency(f.os.widgets.mainWindow(), window::kExpandedOpacity);
    } else {
        draw::drawErrorPath(f);
    }
    f.Timer.setEnabled(false);
    f.quicktimer.setEnabled(false);
    f.self.setHeight(form::expandedHeight(f)); // at once, without rolling; nothing else of the window changes
    f.Label6.setText(std::string(f.storeUnwritable ? form::kHintDrawnUnsaved : form::kHintDrawn));
}

void returnFromQuickDraw(Form1& f) {
    // The keys are watched as the clicker's switch says again (the hotkey's draw watched them for its
    // return), and the cursor poll runs unless a dialog is open.
    remote::check1Click(f);
    form::resumePollUnlessDialogOpen(f);
    // The store's warning, if any, stays; so does the class list's.
    form::showHint(f, form::classListHint(f.classList.list).value_or(std::string(form::kHintDefault)));
    f.quicktimer.setEnabled(false);
}

std::span<const Row> quickDrawRows() {
    return kRows;
}

} // namespace kx::program
