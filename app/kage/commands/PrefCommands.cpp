#include "app/kage/commands/PrefCommands.h"

#include <cstdint>
#include <limits>

#include "app/kage/CommandError.h"
#include "app/kage/CommandTable.h"
#include "app/kage/DriverContext.h"
#include "app/kage/ValueFormat.h"
#include "engine/app/PlayerPrefs.h"

namespace kage {
namespace {

enum class PrefType { Int, Float, String };  // in the order of the usage's choices

Answer Get(DriverContext& /*context*/, const CommandArgs& args) {
    return Answer::Ok(ValueFormat::Stored(PlayerPrefs::Store().Find(args.Word(0))));
}

// Writes through PlayerPrefs, so the value is committed at the end of the next frame as the
// game's own writes are.
Answer Set(DriverContext& /*context*/, const CommandArgs& args) {
    auto type = static_cast<PrefType>(args.Choice(0));
    const std::string& key = args.Word(1);
    if (type == PrefType::String) {
        PlayerPrefs::SetString(key, args.Rest(2));
        return Answer::Ok();
    }
    if (args.count() > 3)
        throw CommandError("pref set " + args.Word(0) + " takes one number as VALUE");
    if (type == PrefType::Int) {
        PlayerPrefs::SetInt(
            key, static_cast<int32_t>(args.Integer(2, std::numeric_limits<int32_t>::min(),
                                                   std::numeric_limits<int32_t>::max())));
    } else {
        PlayerPrefs::SetFloat(key, args.Float(2));
    }
    return Answer::Ok();
}

}  // namespace

void AddPrefCommands(CommandTable& table) {
    table.Add(CommandUsage("pref get KEY"), Get);
    table.Add(CommandUsage("pref set int|float|string KEY VALUE", true), Set);
}

}  // namespace kage
