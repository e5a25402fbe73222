#pragma once

#include "ui/popup.h"

namespace bxxl {

// An invisible shield that keeps touches from the team list beneath it.
class BossTeamCreatLayer : public Popup {};

}  // namespace bxxl
