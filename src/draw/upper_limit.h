// The upper limit N: the text of Text1, checked when the box loses the focus.
#pragma once

#include "form/form1.h"
#include "form/rows.h"

#include <optional>

namespace kx::draw {

constexpr std::string_view kLimitRefused = "【随机数上限】不能少于1";
constexpr std::string_view kLimitMayRepeat =
    "你设定的【随机数上限】少于31，在这种情况下，我们将不会确保抽取结果不重复";

void text1LostFocus(Form1& f);

// The limit box left.
std::span<const Row> limitRows();

} // namespace kx::draw
