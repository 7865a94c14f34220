/*
 * Keeps one patient file for a run. Load and Save each read it once through ReadRegularFile and
 * let outsideEdit_ compare those bytes with the remembered ones; Save then writes the merged
 * settings back through ReplaceRegularFile. Messages made meanwhile wait in held_ and leave only
 * through Tell, at the end of each public step, even when that step throws. A JournalWriteError is
 * caught, the run goes on, and journalErrorTold_ makes sure it is told only once. unreadable_ is
 * set only by a failed Load, and from then on every load and save does nothing.
 */
#include "PatientFileSession.h"

#include "Errors.h"
#include "IniFile.h"
#include "RegularFileIo.h"
#include "ShownPath.h"

#include <utility>

namespace {

const QString kOutsideEditText = QStringLiteral(
    "Le fichier du patient %1 a été modifié par un autre programme pendant que Kelmora était ouvert. "
    "Cette autre version est gardée telle quelle dans %2 ; Kelmora enregistre maintenant ses propres "
    "données dans %1.");
const QString kMovedAsideText = QStringLiteral(
    "La dernière ligne du journal des pesées %1 était incomplète (une écriture interrompue par un arrêt "
    "brutal). Elle est gardée telle quelle dans %2, et le journal reprend à la ligne d'avant.");

// Keeps nullopt (no file) as nullopt, so that a missing file is remembered as missing rather than
// as empty bytes.
std::optional<QByteArrayView> ViewOf(const std::optional<QByteArray>& bytes)
{
    return bytes ? std::optional<QByteArrayView>(*bytes) : std::nullopt;
}

} // namespace

// outsideEdit_ and journal_ are built from path_, so path_ must stay declared before them in the
// class.
PatientFileSession::PatientFileSession(QString path)
    : path_(std::move(path))
    , shownPath_(::ShownPath(path_))
    , outsideEdit_(path_)
    , journal_(JournalPathOf(path_), path_)
{
}

void PatientFileSession::Hold(SessionMessage::Kind kind, const QString& text)
{
    held_.push_back({kind, text});
}

void PatientFileSession::HoldJournalError(const JournalWriteError& error)
{
    // The weigh-in is in the history and the patient file holds it: the journal only adds to
    // them, so its failure is told once and the run goes on.
    if (!std::exchange(journalErrorTold_, true))
        Hold(SessionMessage::Kind::Error, error.message());
}

void PatientFileSession::HoldMovedAside()
{
    if (!journal_.MovedAside().isEmpty())
        Hold(SessionMessage::Kind::Information,
             kMovedAsideText.arg(::ShownPath(journal_.Path()), ::ShownPath(journal_.MovedAside())));
}

void PatientFileSession::Tell()
{
    // held_ is emptied as it is taken, so each message goes out once; without messages_ they are
    // dropped, not kept.
    for (const SessionMessage& message : std::exchange(held_, {})) {
        if (messages_)
            messages_(message);
    }
}

void PatientFileSession::Load(const std::function<void(const PatientSetting&, const QString&)>& take)
{
    if (unreadable_)
        return;
    IniFile ini;
    try {
        std::optional<QByteArray> bytes = ReadRegularFile(path_);
        outsideEdit_.Remember(ViewOf(bytes));
        // With no file, ini stays empty and every value loads as the empty text.
        if (bytes)
            ini = IniFile::FromFileBytes(std::move(*bytes), path_);
    } catch (const ReadError&) {
        unreadable_ = true;
        throw;
    }
    LoadPatientSettings(ini, take);
    // loaded_ is set before the first CompleteJournal, so a later load never appends the same owed
    // line again.
    if (!std::exchange(loaded_, true))
        CompleteJournal(ini);
}

void PatientFileSession::CompleteJournal(const IniFile& ini)
{
    const std::optional<JournalDebt> debt = ReadJournalDebt(ini);
    if (!debt)
        return;
    try {
        journal_.Complete(debt->place, debt->line);
        HoldMovedAside();
    } catch (const JournalWriteError& error) {
        HoldJournalError(error);
    }
    Tell();
}

void PatientFileSession::Save(const std::function<QString(const PatientSetting&)>& valueOf,
                              const JournalEntry* weighIn)
{
    if (unreadable_)
        return;
    try {
        std::optional<QByteArray> bytes;
        try {
            bytes = ReadRegularFile(path_);
        } catch (const ReadError&) {
            // Found unreadable after the start (replaced by a folder): this save fails, and the
            // window keeps what it holds for a later one.
            throw WriteError(shownPath_);
        }
        // These very bytes are the base of the save: what is checked is what is merged.
        if (const QString kept = outsideEdit_.KeepIfChanged(bytes); !kept.isEmpty())
            Hold(SessionMessage::Kind::Information, kOutsideEditText.arg(shownPath_, ::ShownPath(kept)));
        // The bytes parsed here are the same bytes that KeepIfChanged just checked and remembered.
        IniFile ini;
        try {
            if (bytes)
                ini = IniFile::FromFileBytes(std::move(*bytes), path_);
        } catch (const ReadError&) {
            throw WriteError(shownPath_); // UTF-16 text written there since the start
        }
        SavePatientSettings(ini, valueOf);
        if (weighIn) {
            try {
                // The debt is written into ini before the replacement, so the history and the owed
                // line reach the file in one write.
                WriteJournalDebt(ini, {journal_.Prepare(), JournalLine(*weighIn)});
                HoldMovedAside();
            } catch (const JournalWriteError& error) {
                HoldJournalError(error);
            }
        }
        // The file's bytes are remembered as soon as the rename lands them, even if the later
        // folder sync throws.
        ReplaceRegularFile(path_, ini.FileBytes(path_),
                           [this](QByteArrayView landed) { outsideEdit_.Remember(landed); });
    } catch (...) {
        // Held messages, such as a kept outside edit, still go out before the error leaves Save.
        Tell();
        throw;
    }
    Tell();
}

void PatientFileSession::AppendToJournal(const JournalEntry& weighIn)
{
    try {
        journal_.Append(weighIn);
        HoldMovedAside();
    } catch (const JournalWriteError& error) {
        HoldJournalError(error);
    }
    Tell();
}
