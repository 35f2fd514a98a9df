/*
 * Gives a translated message for the two outcomes in which the text could not be drawn, and
 * nothing for the others.
 */
#include "engine/drawing_failure_message.h"

#include "engine/character_bounds.h"

#include <QCoreApplication>

namespace orvendal {

namespace {

// The context these texts are translated in.
struct RunFailures {
    Q_DECLARE_TR_FUNCTIONS(RunFailures)
};

}  // namespace

std::optional<QString> drawingFailureMessage(const RunResult &result)
{
    switch (result.outcome) {
    case RunOutcome::CharacterTooWide:
        // The limit shown is the constant that maxCharacterPixels multiplies by, so message and
        // bound change together.
        return RunFailures::tr("文字列の%1文字目は幅が広すぎます！１文字に描ける幅は%2文字分までです．")
            .arg(result.character)
            .arg(kMaxEmsPerCharacter);
    case RunOutcome::NoPicture:
        return RunFailures::tr("文字を描くためのメモリが足りません！文字を小さくするか，文字列を短くしてください．");
    // Named one by one without a default, so a compiler can warn about an outcome added later.
    case RunOutcome::Completed:
    case RunOutcome::SinkFailed:
    case RunOutcome::Stopped:
        break;
    }
    return std::nullopt;
}

}  // namespace orvendal
