/*
 * Builds silent game harnesses for the benchmarks and sums the game seconds found in the text
 * their runs print.
 */
#include "support/bench_game.h"

#include <charconv>
#include <string>

#include "app/game_classes.h"
#include "platform/scene/class_registry.h"

namespace longshot {

std::unique_ptr<Harness> makeBenchGame() {
    // A local static is initialised once, so later games don't register the classes again.
    static const bool registered = [] {
        registerGameClasses(classRegistry());
        return true;
    }();
    (void)registered;
    HarnessOptions setup;
    setup.recordSamples = false;
    return std::make_unique<Harness>(setup);
}

double reportedGameSeconds(std::string_view lines) {
    constexpr std::string_view kBefore = " in ";
    double total = 0.0;
    for (std::size_t at = lines.find(kBefore); at != std::string_view::npos;
         at = lines.find(kBefore, at + 1)) {
        const char* first = lines.data() + at + kBefore.size();
        double seconds = 0.0;
        // "in 9.8 s" adds 9.8; an " in " with no number after it gives an error and adds nothing.
        const auto [end, error] = std::from_chars(first, lines.data() + lines.size(), seconds);
        if (error == std::errc() && std::string_view(end, 2) == " s") total += seconds;
    }
    return total;
}

}  // namespace longshot
