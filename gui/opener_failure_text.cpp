/*
 * Puts an opener's outcome into words in two independent parts. The reason is picked by how the
 * opener ended, with a second look at what its status means when no application took the file. The
 * detail adds the exit status or the system's own text. Both return a null string when they have
 * nothing to say.
 */
#include "gui/opener_failure_text.h"

#include "desktop/banner_opener.h"

#include <QCoreApplication>
#include <QDir>

namespace orvendal {

namespace {

// The context these texts are translated in.
struct OpenerFailureText {
    Q_DECLARE_TR_FUNCTIONS(OpenerFailureText)
};

// A program given by its path is named in the system's separators.
QString shownProgram(const OpenerOutcome &outcome)
{
    return QDir::toNativeSeparators(outcome.program);
}

}  // namespace

QString openerFailureReason(const OpenerOutcome &outcome)
{
    using End = OpenerOutcome::End;
    switch (outcome.end) {
    // Ends at the null string below, as there is no failure to explain.
    case End::Opened:
        break;
    case End::NoApplication:
        switch (openerStatusMeaning(outcome)) {
        case OpenerStatusMeaning::FileNotFound:
            return OpenerFailureText::tr("開くファイルが見つかりませんでした．");
        case OpenerStatusMeaning::ApplicationFailed:
            return OpenerFailureText::tr("ファイルを開くアプリケーションが開けませんでした．");
        // This break leaves only the inner switch, so a status that tells nothing more gets the
        // general text after it.
        case OpenerStatusMeaning::NothingOpened:
            break;
        }
        return OpenerFailureText::tr("ファイルを開くアプリケーションがありませんでした．");
    case End::Missing:
        return OpenerFailureText::tr("ファイルを開くプログラム（%1）が見つかりません．").arg(shownProgram(outcome));
    case End::NotStarted:
        return OpenerFailureText::tr("ファイルを開くプログラム（%1）を起動できませんでした．").arg(shownProgram(outcome));
    case End::Crashed:
        return OpenerFailureText::tr("ファイルを開くプログラム（%1）が異常終了しました．").arg(shownProgram(outcome));
    }
    return QString();
}

QString openerFailureDetail(const OpenerOutcome &outcome)
{
    using End = OpenerOutcome::End;
    if (outcome.end == End::NoApplication)
        return OpenerFailureText::tr("詳細：%1の終了ステータスは%2です．")
            .arg(shownProgram(outcome))
            .arg(outcome.exitStatus);
    // An empty system text gives no detail at all, not a label with nothing after it.
    if (outcome.end == End::NotStarted && !outcome.systemText.isEmpty())
        return OpenerFailureText::tr("詳細：%1").arg(outcome.systemText);
    return QString();
}

}  // namespace orvendal
