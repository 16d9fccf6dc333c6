// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "zembrisk_core_export.h"

#include "core/Activity.h"
#include "core/ProblemRecord.h"
#include "core/Reports.h"
#include "teaching/Assignment.h"
#include "teaching/KnowledgeTracing.h"
#include "teaching/LessonState.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QtPlugin>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

namespace records {

// What the work page's recorder and practice write and read for a pupil.
class ZEMBRISK_CORE_EXPORT PupilRecords {
public:
    virtual ~PupilRecords() = default;

    // The pupils, in alphabetical order; nothing, with the reason in
    // `error`, when they cannot be read (never an empty class instead).
    virtual std::optional<QStringList> pupils(QString& error) = 0;
    // Adds the pupil unless one of that name is there already (names are
    // compared without regard to case). Returns the name as the records
    // spell it, nothing on failure.
    virtual std::optional<QString> addPupil(const QString& name, QString& error) = 0;
    virtual bool renamePupil(const QString& from, const QString& to, QString& error) = 0;
    virtual bool hasPupil(const QString& name, QString& error) = 0;

    // Writes a problem and its digits in one transaction: all or nothing.
    virtual bool writeProblem(const QString& pupil, const ProblemRecord& problem, QString& error) = 0;
    // Keeps a lesson started, done or passed (a lesson passed is done too).
    virtual bool markLesson(const QString& pupil, int lesson, practice::LessonMark mark, std::int64_t whenMs,
                            QString& error)
        = 0;
    // The pupil's lessons done and passed, and the current lesson; nothing,
    // with the reason in `error`, when they cannot be read.
    virtual std::optional<practice::LessonState> lessonState(const QString& pupil, QString& error) = 0;

    // What the pupil is doing now, for the teacher's view of who is stuck:
    // sent to a class server; nothing where the records stay on the computer.
    virtual void noteActivity(const QString& pupil, const Activity& activity)
    {
        (void)pupil;
        (void)activity;
    }
    // The teacher's assignments, oldest first, each with whom it is for and
    // who has done it; none where there is no class server (on a pupil's
    // computer: the copy read last from the server).
    virtual std::optional<std::vector<practice::Assignment>> assignments(QString& error) = 0;
    // Keeps that the pupil did the assignment (and sends it to the server).
    virtual bool markAssignmentDone(const QString& pupil, std::int64_t assignment, std::int64_t whenMs, QString& error)
        = 0;
    // Keeps that the pupil came to the end of the assignment with some of
    // its problems skipped (and sends it).
    virtual bool markAssignmentTried(const QString& pupil, std::int64_t assignment,
                                     const practice::Assignment::Try& tried, std::int64_t whenMs, QString& error)
        = 0;
    // How many of the pupil's entries the class server refused for what
    // they hold, kept on this computer; 0 where there is no class server.
    virtual int setAsideCount(const QString& pupil)
    {
        (void)pupil;
        return 0;
    }
};

// What the teacher's view of a class reads and sets, besides the reports.
class ZEMBRISK_CORE_EXPORT ClassRecords {
public:
    virtual ~ClassRecords() = default;

    // Every digit recorded of every pupil, as exportCsv writes them, with the
    // computer each came from.
    virtual bool exportClassCsv(const QString& file, QString& error) = 0;
    // The class now: per pupil, working, the problem, wrong digits, stuck,
    // judged by the server's clock; empty where there is no class server.
    virtual std::optional<std::vector<std::pair<QString, PupilNow>>> classNow(QString& error)
    {
        (void)error;
        return std::vector<std::pair<QString, PupilNow>>{};
    }
    // Sets an assignment (the teacher's role, on the server); its id is set.
    virtual bool addAssignment(practice::Assignment& assignment, QString& error) = 0;
    // The class's name as the teacher gave it; until then the name of the
    // database (of the file, without its folder and ending).
    virtual std::optional<QString> className(QString& error)
    {
        (void)error;
        return QString();
    }
    // The classes the role may open where these records are: a teacher's
    // own on a school's server; the class alone elsewhere.
    virtual std::optional<QStringList> classNames(QString& error)
    {
        std::optional<QString> name = className(error);
        return name ? std::optional<QStringList>(QStringList{*name}) : std::nullopt;
    }
    // Gives the class a name (the teacher's role, on the server); false with
    // the reason, a name that breaks the rules for names too.
    virtual bool setClassName(const QString& name, QString& error)
    {
        (void)name;
        error = QCoreApplication::translate("records", "These records have no class to name.");
        return false;
    }

    // A school year on a school's server (the teacher's role; elsewhere each
    // says it cannot be done). What goes with a pupil, or with the whole
    // class for an empty name, said before it is deleted.
    struct Holding {
        int pupils = 0;
        qint64 problems = 0;
    };
    virtual std::optional<Holding> holding(const QString& pupil, QString& error)
    {
        (void)pupil;
        return notASchool<Holding>(error);
    }
    // Deletes the pupil with every row of theirs; the class's computers drop
    // their copies and set aside what they still have queued for them.
    virtual bool deletePupil(const QString& pupil, QString& error)
    {
        (void)pupil;
        return notASchool<bool>(error).value_or(false);
    }
    // Moves the pupil, with their records, into another of the teacher's classes.
    virtual bool movePupil(const QString& pupil, const QString& toClass, QString& error)
    {
        (void)pupil;
        (void)toClass;
        return notASchool<bool>(error).value_or(false);
    }
    // Deletes the class with its pupils and every row of theirs (its own
    // teacher alone may).
    virtual bool deleteClass(QString& error) { return notASchool<bool>(error).value_or(false); }
    // The class's teachers, its own first; its own teacher adds and removes
    // the others (a substitute, a support teacher), who read the class and
    // set work while added.
    virtual std::optional<QStringList> teachers(QString& error) { return notASchool<QStringList>(error); }
    virtual bool addTeacher(const QString& teacher, QString& error)
    {
        (void)teacher;
        return notASchool<bool>(error).value_or(false);
    }
    virtual bool removeTeacher(const QString& teacher, QString& error)
    {
        (void)teacher;
        return notASchool<bool>(error).value_or(false);
    }
    // Makes another teacher of the school the class's own teacher (its own
    // teacher alone may); the one who hands it on no longer has it.
    virtual bool handClass(const QString& teacher, QString& error)
    {
        (void)teacher;
        return notASchool<bool>(error).value_or(false);
    }
    // How many entries for the class its computers keep set aside (the
    // server refused them, or the class was deleted), as they last said.
    virtual std::optional<int> setAsideOnComputers(QString& error) { return notASchool<int>(error); }

    // Pupils sign in on a school's computers with a code of six digits,
    // which the server makes and keeps only as a hash: the teacher sees it
    // once, when it is made.
    struct SignInState {
        QString pupil;
        bool hasCode = false;
        // Until when the server refuses the pupil's sign-in after wrong
        // codes (ms since 1970, by the server's clock); 0 when it does not.
        std::int64_t lockedUntilMs = 0;
        // The pupil's sign-ins whose work may still come in.
        int signIns = 0;
    };
    virtual std::optional<std::vector<SignInState>> signInStates(QString& error)
    {
        return notASchool<std::vector<SignInState>>(error);
    }
    // Adds a pupil new to the class with a code; the code, or nothing with
    // the reason (a name of the class's already among them).
    virtual std::optional<QString> addPupilWithCode(const QString& pupil, QString& error)
    {
        (void)pupil;
        return notASchool<QString>(error);
    }
    // A new code for the pupil: the old one stops working, and each
    // sign-in of theirs ends, its work not yet sent with it.
    virtual std::optional<QString> newCode(const QString& pupil, QString& error)
    {
        (void)pupil;
        return notASchool<QString>(error);
    }
    // Lets the pupil sign in again at once after wrong codes, with the code
    // they have.
    virtual bool unlockPupil(const QString& pupil, QString& error)
    {
        (void)pupil;
        return notASchool<bool>(error).value_or(false);
    }
    // Ends each sign-in of the pupil: work done in them and not yet sent is
    // set aside on its computer. How many ended.
    virtual std::optional<int> endSignIns(const QString& pupil, QString& error)
    {
        (void)pupil;
        return notASchool<int>(error);
    }

protected:
    template <typename T>
    static std::optional<T> notASchool(QString& error)
    {
        error = QCoreApplication::translate("records", "These records are not a school's classes.");
        return std::nullopt;
    }
};

// An open records database: what is written to it for each pupil, what the
// teacher's view reads and sets, and the reports read from it. Every call
// reports a failure through `error` and leaves the records as they were.
class ZEMBRISK_CORE_EXPORT Store : public PupilRecords, public ClassRecords, public Reports {
public:
    virtual QString file() const = 0;
    // The address of the class server the records are sent to, empty when
    // they are kept on this computer only.
    virtual QString classServer() const { return {}; }
    // Whether a pupil signs in with their code before their work is kept
    // (on a school's computer; see Module::signIn); elsewhere choosing a
    // pupil is enough.
    virtual bool signsIn() const { return false; }
    // Ends the pupil's sign-in here (the server is told as soon as it can be).
    virtual void signOut(const QString& pupil) { (void)pupil; }
    // Knowledge tracing's parameters for the pupils here: those fitted to
    // their class's own first digits, as the class server keeps them (a
    // school's computer, the copy it read last), the defaults elsewhere.
    virtual practice::ClassParameters tracingParameters() { return {}; }
    // Whether the class's parameters are due to be fitted: on a class
    // server, none fitted in the last day.
    virtual bool tracingFitDue() { return false; }
    // The teacher's: fits knowledge tracing's parameters to the class's
    // first digits and keeps them on the server, unless that was done in
    // the last day; true with nothing to do, false with the reason.
    virtual bool fitTracingIfDue(QString& error)
    {
        (void)error;
        return true;
    }

    // Writes every digit record of the pupil to `file` as CSV; the file is
    // written whole or not at all.
    virtual bool exportCsv(const QString& pupil, const QString& file, QString& error) = 0;
    // One row per problem recorded, of the pupil or of the whole class (an
    // empty name), with exactly the columns kProblemColumns; written whole
    // or not at all.
    virtual bool exportProblemsCsv(const QString& pupil, const QString& file, QString& error) = 0;
    // Everything kept of the pupil (the pupil's row, problems, digits,
    // lessons, assignments, activity and counts), one CSV file per table, in
    // `folder`, which is made and must not hold anything yet; false with
    // the reason, and then no file is left there.
    virtual bool exportPupilRecords(const QString& pupil, const QString& folder, QString& error)
    {
        (void)pupil;
        (void)folder;
        error = QCoreApplication::translate("records", "These records cannot be exported by table.");
        return false;
    }
    // Makes this program the one that writes these records: a second tutor
    // on the same file (a pupil logged in on two computers, one home
    // folder) is refused with why in `error`; exports, reports and Progress
    // of another program still read it. Held until the store closes.
    virtual bool claim(QString& error) = 0;
    // Whether nothing may be written to `file` (then `error` says why): the
    // records file itself, a file SQLite keeps beside it, or anything but a
    // regular file. Every export and report asks before writing.
    virtual bool refusesExportTo(const QString& file, QString& error) const = 0;

    // Told, on the thread of the user interface, when records kept here
    // cannot reach where they are sent (a class server); once until they
    // can, and then with an empty text once all that waited is sent.
    virtual void setTroubleHandler(std::function<void(const QString&)> handler) { (void)handler; }
    // Told, on the thread of the user interface, whether the role this
    // computer connects to the class server as is the teacher's.
    virtual void setRoleHandler(std::function<void(bool teacher)> handler) { (void)handler; }
};

// What the pupil dialog ended with.
struct PupilChoice {
    // The pupil chosen, an empty name for no pupil; nothing when the dialog
    // was cancelled or closed to change where the records go.
    std::optional<QString> pupil;
    // Where the records should go from now on: a class server's address, or
    // an empty text for the records file on this computer; nothing for no
    // change. The dialog has checked the address.
    std::optional<QString> database;
};

// What the records module offers the program. It is built as a plugin and
// loaded on first use, so that the database and chart libraries cost the
// start-up nothing.
class ZEMBRISK_CORE_EXPORT Module {
public:
    virtual ~Module() = default;

    // Opens the records database in `file`, making it (and its folder) when
    // it is missing. On failure returns null and says why in `error`; a
    // file that cannot be read as records is never written to.
    virtual std::unique_ptr<Store> open(const QString& file, QString& error) = 0;

    // The modal pupil dialog (a pupil made there is made in the store).
    virtual PupilChoice choosePupil(Store& store, const QString& current, QWidget* parent) = 0;
    // Opens the sign-in dialog of the pupil over `parent`, where the store
    // signs pupils in; `signedIn` is called with the name as the records
    // spell it once the pupil's code is right, never when they give up.
    virtual void signIn(Store& store, const QString& pupil, QWidget* parent,
                        std::function<void(const QString& pupil)> signedIn)
        = 0;

    // The Progress window, which keeps `store` for as long as it reads it.
    virtual QWidget* createProgressWindow(std::shared_ptr<Store> store, QWidget* parent) = 0;
    // Shows the records of `pupil` in a window made by createProgressWindow,
    // read again from the store.
    virtual void showProgress(QWidget* window, const QString& pupil) = 0;

    // The teacher's view of the class on the server at `address` (which
    // the caller has checked); the window opens the records itself.
    virtual QWidget* createClassWindow(const QString& address, QWidget* parent) = 0;

    // The records on the class server at `address` as the teacher's view
    // reads them (every computer's), for a report or an export of the class.
    virtual std::unique_ptr<Store> openServer(const QString& address, QString& error) = 0;
    // Writes the report of the pupil, or of the whole class for an empty
    // name (the class on the server named `server`), as a PDF file, whole or
    // not at all; false with the reason.
    virtual bool writeReport(Store& store, const QString& pupil, const QString& server, const QString& file,
                             QString& error)
        = 0;

    // Makes a school's records on the server at `address`, or brings them
    // up to date, as its administrator: what was done, or nothing with the
    // reason.
    virtual std::optional<QString> setUpSchool(const QString& address, QString& error) = 0;
};

// The newest version of the records database this program reads and writes.
inline constexpr int kSchemaVersion = 18;

}  // namespace records

#define ZembriskRecordsModule_iid "org.example.Zembrisk.RecordsModule/8"
Q_DECLARE_INTERFACE(records::Module, ZembriskRecordsModule_iid)
