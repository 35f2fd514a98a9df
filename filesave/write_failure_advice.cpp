/*
 * Picks one of six translated sentences, first by the kind of failure, then by whether the user
 * can start the run again. The two pipe kinds are set in the special file code.
 */
#include "filesave/write_failure_advice.h"

#include "engine/io_result.h"

#include <QCoreApplication>

namespace orvendal {

namespace {

// The context these texts are translated in.
struct WriteFailureAdvice {
    Q_DECLARE_TR_FUNCTIONS(WriteFailureAdvice)
};

}  // namespace

QString writeFailureAdvice(const IoResult &failure, AdviceEnding ending)
{
    // Chooses only the wording of the ending; the remedy is the same either way.
    const bool again = ending == AdviceEnding::StartAgain;
    // A pipe needs its reader, not disk space.
    if (failure.kind == IoResult::Kind::PipeWithoutReader)
        return again ? WriteFailureAdvice::tr("パイプを読むプログラムを先に起動してから、もう一度はじめてください．")
                     : WriteFailureAdvice::tr("パイプを読むプログラムを先に起動してください．");
    if (failure.kind == IoResult::Kind::ReaderStopped)
        return again ? WriteFailureAdvice::tr("パイプを読むプログラムが最後まで読むようにしてから、"
                                              "もう一度はじめてください．")
                     : WriteFailureAdvice::tr("パイプを読むプログラムが最後まで読むようにしてください．");
    // Every other kind ends here, so a new kind gets the disk and permission advice until it has a
    // branch above.
    return again ? WriteFailureAdvice::tr("ディスクの空きと、ファイルやフォルダに書き込めるかを確かめてから、"
                                          "もう一度はじめてください．")
                 : WriteFailureAdvice::tr("ディスクの空きと、ファイルやフォルダに書き込めるかを確かめてください．");
}

}  // namespace orvendal
