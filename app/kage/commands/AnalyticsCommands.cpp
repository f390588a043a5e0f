/*
 * Answers with the latest analytics events as one line of JSON, taking 20 when no count is given.
 */
#include "app/kage/commands/AnalyticsCommands.h"

#include "app/kage/CommandTable.h"
#include "app/kage/ValueFormat.h"
#include "packages/analytics/AnalyticsService.h"

namespace kage {
namespace {

constexpr long long kDefaultCount = 20;

Answer Events(DriverContext&, const CommandArgs& args) {
    // The upper bound is what the service keeps in memory; the lower bound of 0 keeps a negative
    // number out of the cast to size_t.
    const long long count =
        args.has(0) ? args.Integer(0, 0, static_cast<long long>(AnalyticsService::kMemoryEvents))
                    : kDefaultCount;
    auto events = nlohmann::ordered_json::array();
    for (const auto& event : AnalyticsService::Recent(static_cast<size_t>(count)))
        events.push_back(event.ToJson());
    return Answer::Ok(ValueFormat::Json(events));
}

}  // namespace

void AddAnalyticsCommands(CommandTable& table) {
    table.Add(CommandUsage("analytics [N]"), Events);
}

}  // namespace kage
