#pragma once

// Every request. The id is filled in already: `send(pt_ROLE_UseItem_REQ{.roleId = me, .itemId = potion})`.

#include "protocol/account_requests.h"
#include "protocol/boss_team_requests.h"
#include "protocol/mission_requests.h"
#include "protocol/pastime_requests.h"
#include "protocol/ranking_requests.h"
#include "protocol/role_requests.h"
#include "protocol/shop_requests.h"
#include "protocol/social_requests.h"
#include "protocol/table_requests.h"
#include "protocol/union_requests.h"
#include "protocol/union_war_requests.h"
