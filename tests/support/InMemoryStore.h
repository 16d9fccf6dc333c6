// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/RecordsModule.h"

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace support {

// A records store in memory, for tests of what reads and writes records
// where the database is not what they test: the same answers as the
// database gives for the same records, none of its files. Copies made with
// another() share the records (as two connections to one database do, from
// any thread). failReads() makes every read fail, with a reason.
class InMemoryStore final : public records::Store {
public:
    InMemoryStore();
    // Another store on the same records.
    std::unique_ptr<InMemoryStore> another() const;
    // Every read from now on fails with `reason`, or none (an empty reason).
    void failReads(const QString& reason);

    QString file() const override { return QStringLiteral("memory"); }
    std::optional<QStringList> pupils(QString& error) override;
    std::optional<QString> addPupil(const QString& name, QString& error) override;
    bool renamePupil(const QString& from, const QString& to, QString& error) override;
    bool hasPupil(const QString& name, QString& error) override;
    bool writeProblem(const QString& pupil, const records::ProblemRecord& problem, QString& error) override;
    bool markLesson(const QString& pupil, int lesson, practice::LessonMark mark, std::int64_t whenMs,
                    QString& error) override;
    std::optional<practice::LessonState> lessonState(const QString& pupil, QString& error) override;
    bool exportCsv(const QString& pupil, const QString& file, QString& error) override;
    bool exportClassCsv(const QString& file, QString& error) override;
    bool exportProblemsCsv(const QString& pupil, const QString& file, QString& error) override;
    bool claim(QString& error) override;
    bool refusesExportTo(const QString& file, QString& error) const override;
    std::optional<std::vector<practice::Assignment>> assignments(QString& error) override;
    bool addAssignment(practice::Assignment& assignment, QString& error) override;
    bool markAssignmentDone(const QString& pupil, std::int64_t assignment, std::int64_t whenMs,
                            QString& error) override;
    bool markAssignmentTried(const QString& pupil, std::int64_t assignment, const practice::Assignment::Try& tried,
                             std::int64_t whenMs, QString& error) override;

    std::optional<records::Mastery> mastery(const QString& pupil, QString& error) override;
    std::optional<std::vector<std::pair<QString, records::Share>>> shareByDay(const QString& pupil,
                                                                              QString& error) override;
    std::optional<std::vector<std::pair<int, records::Share>>> shareByLesson(const QString& pupil,
                                                                             QString& error) override;
    std::optional<std::vector<std::pair<QString, int>>> slipsMostOften(const QString& pupil, int limit,
                                                                       QString& error) override;
    std::optional<std::pair<int, int>> problemsAndSolved(const QString& pupil, QString& error) override;
    std::optional<double> timeSpent(const QString& pupil, QString& error) override;
    std::optional<practice::StepFigures> stepFigures(const QString& pupil, QString& error) override;
    std::optional<std::vector<records::PupilSummary>> classSummary(QString& error) override;

private:
    struct Records;
    explicit InMemoryStore(std::shared_ptr<Records> records);
    // The pupil's name as the records spell it (the name of the same key),
    // nothing when there is no such pupil. The lock is held.
    std::optional<QString> spelling(const QString& name) const;
    // Whether reads fail now (then `error` says why). The lock is held.
    bool readsFail(QString& error) const;
    // The problems of the pupil (every pupil's for an empty name), and the
    // first tries written in them. The lock is held.
    template <typename Visit>
    void eachProblem(const QString& pupil, Visit visit) const;
    template <typename Visit>
    void eachFirstTry(const QString& pupil, Visit visit) const;

    std::shared_ptr<Records> records_;
};

}  // namespace support
