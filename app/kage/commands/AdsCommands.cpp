/*
 * Lets a driver script act for the ad networks and the player. The handlers read their arguments,
 * call AdSdk and answer ok, or throw a CommandError when a word or the current state of the ads
 * does not allow the request. They keep no state of their own; what they change lives in AdSdk.
 */
#include "app/kage/commands/AdsCommands.h"

#include <string>

#include "app/kage/CommandError.h"
#include "app/kage/CommandTable.h"
#include "app/kage/ValueFormat.h"
#include "packages/ads/AdSdk.h"

namespace kage {
namespace {

AdFormat FormatArg(const CommandArgs& args, size_t index) {
    if (auto format = ParseAdFormat(args.Word(index))) return *format;
    throw CommandError("unknown ad format " + ValueFormat::Text(args.Word(index)) +
                       " (app_open, banner, interstitial, rewarded, mrec)");
}

Answer Ready(DriverContext&, const CommandArgs& args) {
    // Choices are numbered in the order of the usage text, so 0 is "yes" and 1 is "no".
    AdSdk::SetReady(FormatArg(args, 0), args.Choice(1) == 0);
    return Answer::Ok();
}

// Without a second word the next load fails.
Answer Fail(DriverContext&, const CommandArgs& args) {
    const AdFormat format = FormatArg(args, 0);
    // The second word is optional, so its presence is tested before its choice is read; 1 is
    // "display".
    const bool display = args.has(1) && args.Choice(1) == 1;
    if (!display) {
        AdSdk::FailNextLoad(format);
        return Answer::Ok();
    }
    // A refusal means that the format has no display step, and it is reported so that a script
    // does not wait for a failure that cannot come.
    if (!AdSdk::FailNextDisplay(format))
        throw CommandError(args.Word(0) + " is an ad view; it has no display to fail");
    return Answer::Ok();
}

Answer Watch(DriverContext&, const CommandArgs&) {
    if (!AdSdk::WatchRewarded()) throw CommandError("no rewarded video on screen");
    return Answer::Ok();
}

Answer Close(DriverContext&, const CommandArgs&) {
    if (!AdSdk::CloseFullscreenAd()) throw CommandError("no full-screen ad on screen");
    return Answer::Ok();
}

Answer State(DriverContext&, const CommandArgs&) {
    return Answer::Ok(ValueFormat::Json(AdSdk::StateJson()));
}

}  // namespace

void AddAdsCommands(CommandTable& table) {
    table.Add(CommandUsage("ads ready FORMAT yes|no"), Ready);
    table.Add(CommandUsage("ads fail FORMAT [load|display]"), Fail);
    table.Add(CommandUsage("ads watch"), Watch);
    table.Add(CommandUsage("ads close"), Close);
    table.Add(CommandUsage("ads state"), State);
}

}  // namespace kage
