#pragma once

#include <vector>

#include "net/answer.h"

namespace bxxl {

// Every answer that the client reads, for setAnswers().
std::vector<Answer> gatewayAnswers();
std::vector<Answer> gameAnswers();

}  // namespace bxxl
