// The main window's look that several parts of the program set: its opacity and the hint line.
#pragma once

#include "core/data_folder.h"
#include "core/form1.h"

namespace kx::core {

constexpr std::string_view kHintDefault = "拖动空白处可移动窗体\r\n鼠标移开可隐藏界面";
constexpr std::string_view kHintCustomFolder = "数据将保存在自定义位置";

// SetTranslucency: layered window at the given opacity; true when the platform reported no error.
inline bool SetTranslucency(Form1& f, WindowHandle window, std::uint8_t alpha) {
    return f.os.widgets.setTranslucency(window, alpha);
}

// Puts a hint on the hint line, unless the line is telling that the store cannot be written: that
// stays in view for the rest of the run.
inline void showHint(Form1& f, std::string_view hint) {
    f.Label6.setText(f.storeUnwritable ? store::cannotSaveHint(f) : std::string(hint));
}

} // namespace kx::core
