/*
 * Fills one command table by passing it to the registration function of each command group in
 * turn. The groups are tied together only here: each adds its own usage texts and handlers, and
 * the caller owns the table and goes on to use it.
 */
#include "app/kage/commands/DriverCommands.h"

#include "app/kage/commands/AdsCommands.h"
#include "app/kage/commands/AnalyticsCommands.h"
#include "app/kage/commands/CheckCommands.h"
#include "app/kage/commands/ClockCommands.h"
#include "app/kage/commands/DeviceCommands.h"
#include "app/kage/commands/FighterCommands.h"
#include "app/kage/commands/MissionCommands.h"
#include "app/kage/commands/HeroCommands.h"
#include "app/kage/commands/InputCommands.h"
#include "app/kage/commands/PrefCommands.h"
#include "app/kage/commands/QueryCommands.h"
#include "app/kage/commands/SceneCommands.h"
#include "app/kage/commands/ScriptCommands.h"
#include "app/kage/commands/SessionCommands.h"
#include "app/kage/commands/TimeCommands.h"
#include "app/kage/commands/WaveCommands.h"
#include "app/kage/commands/WidgetCommands.h"
#include "app/kage/commands/WorldCommands.h"

namespace kage {

// A group takes part only through its call here; including its header is not enough, and without
// the call its commands are missing from the table. The table is passed by reference and filled in
// place, so it must outlive these calls.
void AddDriverCommands(CommandTable& table) {
    AddTimeCommands(table);
    AddWidgetCommands(table);
    AddInputCommands(table);
    AddQueryCommands(table);
    AddPrefCommands(table);
    AddDeviceCommands(table);
    AddSessionCommands(table);
    AddScriptCommands(table);
    AddCheckCommands(table);
    AddAdsCommands(table);
    AddAnalyticsCommands(table);
    AddClockCommands(table);
    AddSceneCommands(table);
    AddWorldCommands(table);
    AddFighterCommands(table);
    AddMissionCommands(table);
    AddHeroCommands(table);
    AddWaveCommands(table);
}

}  // namespace kage
