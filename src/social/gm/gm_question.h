#pragma once

#include "ui/widgets/my_rect_layer.h"

// What the message centre's GM tab and the GM screen share.
namespace bxxl {

inline constexpr int GmButtonTag = 11;  // on the main menu

// The player's head stands to the left of a question, and the GM's to the right of an answer.
View& addQuestionRow(MyRectLayer& list, const std::string& header, const std::string& text);
void addAnswerRow(MyRectLayer& list, const std::string& header, const std::string& text);

// Withdraws the open question.
void menuCanaleGMQuestionCallBack();

}  // namespace bxxl
