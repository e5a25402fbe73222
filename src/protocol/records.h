#pragma once

// Every data record: the rows and blocks that messages carry. A record's fields are in wire order.
// A field named by its type and position (value3, text5) is carried as it arrives.

#include "protocol/account_records.h"
#include "protocol/boss_team_records.h"
#include "protocol/mission_records.h"
#include "protocol/pastime_records.h"
#include "protocol/ranking_records.h"
#include "protocol/role_records.h"
#include "protocol/shop_records.h"
#include "protocol/social_records.h"
#include "protocol/table_records.h"
#include "protocol/union_records.h"
#include "protocol/union_war_records.h"
