#include "app/kage/commands/PrefCommands.h"

#include <cstdint>
#include <limits>

#include "app/kage/CommandError.h"
#include "app/kage/CommandTable.h"
#include "app/kage/DriverContext.h"
#include "app/kage/ValueFormat.h"
#include "engine/app/PlayerPrefs.h"
#include "platform/kv/ValueLimits.h"

namespace kage {
namespace {

enum class PrefType { Int, Float, String };  // in the order of the usage's choices

Answer Get(DriverContext& /*context*/, const CommandArgs& args) {
    return Answer::Ok(ValueFormat::Stored(PlayerPrefs::Store().Find(args.Word(0))));
}

platform::StoredValue Parse(const CommandArgs& args) {
    auto type = static_cast<PrefType>(args.Choice(0));
    if (type == PrefType::String) return platform::StoredValue::FromString(args.Rest(2));
    if (args.count() > 3)
        throw CommandError("pref set " + args.Word(0) + " takes one number as VALUE");
    if (type == PrefType::Float) return platform::StoredValue::FromFloat(args.Float(2));
    return platform::StoredValue::FromInt(static_cast<int32_t>(
        args.Integer(2, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max())));
}

// Writes through PlayerPrefs, so the value is committed at the end of the next frame as the
// game's own writes are.
Answer Set(DriverContext& /*context*/, const CommandArgs& args) {
    const platform::StoredValue value = Parse(args);
    const std::string& key = args.Word(1);
    // The store would refuse it with a log line only; a script must hear of it.
    if (auto why = platform::ValueLimits::WhyRefused(key, value)) throw CommandError(*why);
    switch (value.type) {
        case platform::ValueType::Int:
            PlayerPrefs::SetInt(key, value.intValue);
            break;
        case platform::ValueType::Float:
            PlayerPrefs::SetFloat(key, value.floatValue);
            break;
        case platform::ValueType::String:
            PlayerPrefs::SetString(key, value.stringValue);
            break;
    }
    return Answer::Ok();
}

}  // namespace

void AddPrefCommands(CommandTable& table) {
    table.Add(CommandUsage("pref get KEY"), Get);
    table.Add(CommandUsage("pref set int|float|string KEY VALUE", true), Set);
}

}  // namespace kage
