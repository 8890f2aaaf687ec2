#include "remote/key_sequence.h"

namespace kx::remote {
void check1Click(Form1& f) { f.Timer2.setEnabled(f.Check1.value() == 1); }
void setCheck1Value(Form1& f, int value) {
    f.Check1.setValue(value);
    check1Click(f);
}
void timer2Tick(Form1&) {}
} // namespace kx::remote
