// Wild play: thousands of seeded random player actions on the main window —
// keys, buttons, menu items, drags and the three gestures, zoom steps,
// gatherings interrupted by other commands, clearing, saving and resuming —
// with the rules a player relies on checked after every one of them.
//
// TESSOLINA_SOAK_STEPS sets the number of actions (a few thousand by default),
// TESSOLINA_SOAK_SEED the seed; a failure prints the seed and the last actions
// so the run can be replayed. TESSOLINA_SOAK_TRACE=1 prints every action as it
// runs, for a replay that crashes.
#include "GameFixture.h"
#include "TestFiles.h"

#include "platform/Twips.h"
#include "rules/DragRules.h"
#include "rules/Geometry.h"
#include "rules/GridInput.h"
#include "rules/Magnification.h"
#include "rules/SaveFile.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <QWheelEvent>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <random>

namespace {

// Number of actions run when the steps variable is not set.
constexpr int kDefaultSteps = 10000;
// Seed used when the seed variable is missing or does not read as an unsigned number.
constexpr quint64 kDefaultSeed = 20240611;
// Only this many recent notes are kept; note() drops older ones, so a failure report lists at most
// the last 40 actions.
constexpr int kLogLength = 40;
// How far, in either axis, a fixed piece may lie from its home before piecesError reports it.
constexpr double kPlaceTolerance = 0.01; // twips
// Chance that setBoxes or grid draws from its list of bigger numbers instead of the usual one,
// about 3 draws in 100.
constexpr double kBiggerNumber = 0.03;   // of the rows or columns the player asks for
// Chance, on each grid step of playTowardsABoard, that a board of more than 99 pieces is typed
// into the boxes first.
constexpr double kBigBoard = 0.05;       // of the grids laid on the way to a board

// What the game wrote at its last successful save of one file.
struct Saved {
    // The picture file that was on the board, so a resume from this save can set boardPicture_
    // again.
    QString picture;
    // The file's bytes read back right after saving; savedFilesError compares the file on disk
    // with them after every step.
    QByteArray bytes;
    // Each piece's placed flag at the save, compared with the state after a resume from this file.
    std::vector<bool> placed;
    // Each piece's orientation code at the save, compared the same way.
    std::vector<int> codes;
};

// Plays the window through a GameFixture with random choices from one seeded generator, records
// what each action promised in expectation_ and the drag moves it made, and after every step
// checks those together with the rules that must hold in every phase and the saved files on disk.
class Soak {
  public:
    // The fixture's randoms list is filled from the same generator, so those values, like every
    // choice here, follow from the seed.
    explicit Soak(quint64 seed) : rng_(seed)
    {
        makeFiles();
        // Cleared first so the list holds exactly the 997 values drawn here.
        g_.services.randoms.clear();
        for (int i = 0; i < 997; ++i)
            g_.services.randoms.push_back(uniform());
    }

    // Runs one top-level action; the error is empty while every rule holds.
    QString step()
    {
        // Only the moves of this step are checked by dragsError.
        drags_.clear();
        // The phase as an int before the action: it tells whether pieces existed then and whether
        // this step entered Complete.
        const int phaseBefore = int(s().phase);
        // A different serial after the action means another board came into play.
        const quint64 boardBefore = s().boardSerial;
        // Counted only in phases 3 and 4, where pieceCount entries of piecePlaced exist.
        int placedBefore = 0;
        for (int i = 0; phaseBefore >= 3 && i < s().pieceCount; ++i)
            placedBefore += s().piecePlaced[static_cast<size_t>(i)] ? 1 : 0;
        // Depth 0: an interrupted gathering may run nested actions at depths 1 and 2, never
        // deeper.
        act(0);
        // What the event loop does between a player's actions: queued work
        // runs and removed views are deleted (deferred deletes wait for a
        // running loop, which a test has not).
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Any new board that reaches play counts here, and the largest piece count seen is kept.
        if (s().boardSerial != boardBefore && s().phase >= Phase::Playing) {
            ++cuts_;
            if (s().pieceCount > 99) ++bigCuts_;
            largestBoard_ = std::max(largestBoard_, s().pieceCount);
        }
        // Only the step that enters Complete counts; steps that stay on a finished board do not.
        if (s().phase == Phase::Complete && phaseBefore != 4) ++completions_;
        // Snaps are counted on the same board only: 3 placed before and 5 after adds 2, and a drop
        // in the count adds nothing because of the max.
        if (s().phase >= Phase::Playing && s().boardSerial == boardBefore) {
            int placed = 0;
            for (int i = 0; i < s().pieceCount; ++i)
                placed += s().piecePlaced[static_cast<size_t>(i)] ? 1 : 0;
            snaps_ += std::max(0, placed - placedBefore);
        }
        // An interruption hook or dialog answers left unused by this step must not act on the next
        // one.
        g_.services.onPendingEvents = nullptr;
        g_.services.openAnswers.clear();
        g_.services.inputAnswers.clear();
        // A menu left open would take the next step's keys and clicks.
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        if (trace_)
            std::fprintf(stderr, "soak:   -> phase %d, dragging %d, outline %s\n", int(s().phase),
                         s().draggedPiece, c().outlineTop->visible() ? "shown" : "hidden");
        // The first broken rule wins: drag moves first, then the action's promise and the phase
        // rules, then the saved files.
        QString error = dragsError();
        if (error.isEmpty()) error = invariantsError();
        if (error.isEmpty()) error = savedFilesError();
        return error;
    }

    // Joined with a newline and two spaces, matching the indented block of last actions in the
    // failure message.
    QString recentActions() const { return log_.join(QStringLiteral("\n  ")); }

    // How much of the game the run reached, so a run that never got far shows.
    QString reach() const
    {
        return QStringLiteral("%1 cuts (%7 of more than 99 pieces, the largest %8), %2 snaps, "
                              "%3 boards completed, %4 saves, %5 resumes, %6 gatherings "
                              "interrupted")
            .arg(cuts_)
            .arg(snaps_)
            .arg(completions_)
            .arg(saves_)
            .arg(resumes_)
            .arg(interruptions_)
            .arg(bigCuts_)
            .arg(largestBoard_);
    }

  private:
    // The window under test, its controls and the scripted services the game calls for dialogs,
    // messages and file deletion.
    GameFixture g_;
    // Source of every random choice of the run, so one seed and one step count replay the same
    // sequence of actions.
    std::mt19937_64 rng_;
    // Read once, when the Soak is built.
    const bool trace_ = qEnvironmentVariableIntValue("TESSOLINA_SOAK_TRACE") != 0;
    QStringList log_;
    QStringList pictures_; // good pictures of all shapes
    QStringList badFiles_; // files that are no picture or no sound saved game
    // Keyed by the saved game's path; holds only saves that read back, and an entry goes when the
    // game deletes its file.
    std::map<QString, Saved> saved_;
    QString resumedFrom_;  // the saved game the board was taken up from
    QString boardPicture_; // the file of the picture that was cut
    // How many entries of the services' deleted list were already judged, so each deletion is
    // checked once.
    size_t deletedSeen_ = 0;
    int cuts_ = 0, snaps_ = 0, completions_ = 0, saves_ = 0, resumes_ = 0, interruptions_ = 0;
    int bigCuts_ = 0, largestBoard_ = 0;
    // Empty when nothing was promised; invariantsError reports a non-empty one and clears it.
    QString expectation_; // what the last action promised, checked after it

    // Accepted drag moves to check against the refusal rules.
    struct Move {
        // Index of the dragged piece.
        int piece;
        // The piece's top left before and after the move, in twips; equal points mean the game
        // refused the move.
        QPointF before, after;
        // The scene as it was before the move, so the refusal rules are judged against what the
        // move met.
        DragRules::Scene scene;
        // The view's size before the move, needed by DragRules::refusal.
        QSizeF size;
        // A move that ended with the piece placed snapped home and is not judged by the refusal
        // rules.
        bool placedAfter;
    };
    // Filled by dragThrough and heldAction, emptied at the start of each step.
    std::vector<Move> drags_;

    Controls& c() { return g_.c(); }
    GameState& s() { return g_.s(); }

    // A number from 0 up to, but not including, 1.
    double uniform() { return std::uniform_real_distribution<double>(0.0, 1.0)(rng_); }
    // Returns 0 to n - 1 inclusive; callers pass a positive n.
    int below(int n)
    {
        return static_cast<int>(std::uniform_int_distribution<int>(0, n - 1)(rng_));
    }
    // True with probability p: chance(0.3) holds for about 3 draws in 10.
    bool chance(double p) { return uniform() < p; }
    // The list must not be empty; solveStep returns before calling it on an empty list.
    template <typename T> const T& oneOf(const std::vector<T>& items)
    {
        return items[static_cast<size_t>(below(static_cast<int>(items.size())))];
    }

    void note(const QString& what)
    {
        // Each note carries the phase as a number before the action, as the failure report shows
        // it.
        log_ << QStringLiteral("[phase %1] %2").arg(int(s().phase)).arg(what);
        // A crash ends the run before the log is printed: replay with tracing.
        if (trace_) std::fprintf(stderr, "soak: %s\n", qPrintable(log_.constLast()));
        // Oldest notes go first, keeping the newest kLogLength.
        while (log_.size() > kLogLength)
            log_.removeFirst();
    }

    // Writes the good pictures and the files every pick must refuse into the fixture's temporary
    // folder, once per run.
    void makeFiles()
    {
        const QTemporaryDir& dir = g_.dir;
        using TestPictures::blocks;
        using TestPictures::save;
        pictures_ << save(dir, "blocks.bmp", blocks(3, 4, 30, 20))
                  << save(dir, "wide.png", blocks(1, 5, 40, 10))
                  << save(dir, "tall.jpg", blocks(4, 1, 12, 40))
                  << save(dir, "square.gif.png", blocks(2, 2, 25, 25))
                  << save(dir, "large.bmp", blocks(4, 6, 150, 120))
                  << save(dir, "one pixel.bmp", blocks(1, 1, 1, 1))
                  << save(dir, "two pixels.bmp", blocks(1, 2, 1, 1));
        // If the file cannot be opened nothing is written but the path is still returned, and
        // savedFilesError would then report the missing file.
        auto write = [&dir](const char* name, const QByteArray& bytes) {
            const QString path = dir.filePath(QString::fromLatin1(name));
            QFile f(path);
            if (f.open(QIODevice::WriteOnly)) f.write(bytes);
            return path;
        };
        // The first good picture's path in local 8-bit form, written into two of the saved games
        // so they name a real picture.
        const QByteArray picture = pictures_.front().toLocal8Bit();
        // Five files expectedAfterPick requires to be refused: an empty one, plain text, cut.tsl
        // ending after one piece line, code9.tsl carrying a 9 where the others carry 1 to 3, and
        // gone.tsl naming gone.bmp, which is never written.
        badFiles_ << write("empty.jpg", QByteArray()) << write("text.gif", "no picture here")
                  << write("cut.tsl", "\"" + picture + "\"\r\n\"2\",\"2\",3\r\n#FALSE#,1,0\r\n")
                  << write("code9.tsl", "\"" + picture +
                                            "\"\r\n\"2\",\"2\",3\r\n#FALSE#,9,0\r\n#FALSE#,1,1\r\n"
                                            "#FALSE#,2,2\r\n#FALSE#,3,3\r\n")
                  << write("gone.tsl", "\"" + g_.dir.filePath("gone.bmp").toLocal8Bit() +
                                           "\"\r\n\"2\",\"2\",1\r\n#FALSE#,0,0\r\n#FALSE#,0,1\r\n"
                                           "#FALSE#,0,2\r\n#FALSE#,0,3\r\n");
    }

    // ---- the player's means: buttons, menu items, keys ----

    // A command the way a player might reach it: its button (only when shown
    // and enabled, as a player can), its menu item (only when enabled) or its
    // key (which the game itself tests).
    void command(QPushButton* button, QAction* item, QChar key, const QString& name)
    {
        // 0 is the button, 1 the menu item and 2 the key; a way that cannot be used falls through
        // to the key, so way 0 with a hidden button, or way 1 with a null item as grid() passes,
        // types the key.
        const int way = below(3);
        if (way == 0 && button && button->isVisible()) {
            note("click " + name);
            g_.click(button);
        } else if (way == 1 && item) {
            // A disabled item is logged but not triggered.
            note("menu " + name + (item->isEnabled() ? "" : " (disabled: no effect)"));
            if (item->isEnabled()) item->trigger();
        } else if (!key.isNull()) {
            // Half the time lower case, so both cases of each key reach the game.
            const QChar typed = chance(0.5) ? key.toLower() : key;
            note(QStringLiteral("key %1 for %2").arg(typed).arg(name));
            g_.type(typed);
        }
    }

    // Does one player action; a held piece takes every action until let go, otherwise a roll of 0
    // to 99 picks the kind, e.g. 0 to 7 picks a file, 42 to 44 an arrangement, and 60 to 99 a
    // piece action during play or, out of play, a step towards a board for 60 to 79 and nothing
    // for 80 to 99.
    void act(int depth)
    {
        if (holding()) {
            // The mouse belongs to the piece held: the player can act on it,
            // or type.
            if (chance(0.6)) {
                // Six times in ten the held button acts: let go, move or right press.
                heldAction();
            } else {
                // '+', '-' and '0' appear twice each among the 16 characters, so each comes up 2
                // times in 16.
                static const QString keys = QStringLiteral("IiGgPpRrZz+-0+-0");
                const QChar key = keys.at(below(static_cast<int>(keys.size())));
                note(QStringLiteral("type '%1' holding piece %2").arg(key).arg(grabbedIndex_));
                // For r, R, + or -, about 3 times in 10 and only below depth 2, the hook runs a
                // whole nested action at the point where the fixture runs pending events during
                // that command.
                if (depth < 2 && (key == 'r' || key == 'R' || key == '+' || key == '-') &&
                    chance(0.3)) {
                    // Installed before the key is typed so it is in place when the command runs;
                    // step() clears it afterwards.
                    g_.services.onPendingEvents = [this, depth] {
                        ++interruptions_;
                        note("  ... the gathering pauses, and meanwhile:");
                        act(depth + 1);
                    };
                }
                g_.type(key);
            }
            return;
        }
        // Read before the action: a pick or cut during this action does not change which branch
        // runs.
        const bool playing = s().phase >= Phase::Playing;
        const int roll = below(100);
        if (roll < 8)
            pickFile();
        else if (roll < 14)
            setBoxes();
        else if (roll < 20)
            grid();
        else if (roll < 26)
            command(c().makePuzzleButton, c().makePuzzleItem, 'P', "3 - Make Puzzle");
        else if (roll < 32)
            gather(depth);
        else if (roll < 35)
            command(c().clearButton, c().clearItem, 'Z', "Clear Puzzle");
        else if (roll < 42)
            zoom();
        else if (roll < 45)
            arrangement();
        else if (roll < 50)
            save();
        else if (roll < 52)
            background();
        else if (roll < 55)
            randomKey();
        else if (roll < 56)
            helpWindows();
        else if (roll < 60)
            magnifyOrPan();
        else if (playing)
            pieceAction();
        else if (roll < 80)
            playTowardsABoard();
    }

    // Walks a board along: picture, grid, cut, so that play gets its share.
    void playTowardsABoard()
    {
        // Phases 3 and 4 need nothing here; act sends play to pieceAction.
        switch (int(s().phase)) {
        case 0: pickFile(); break;
        case 1:
            // bigGrid only types the numbers; grid() then runs the grid command on them.
            if (chance(kBigBoard)) bigGrid();
            grid();
            break;
        case 2: command(c().makePuzzleButton, c().makePuzzleItem, 'P', "3 - Make Puzzle"); break;
        default: break;
        }
    }

    // Types the numbers of a board of more than 99 pieces into the boxes, up
    // to the largest the game allows, or one piece over it.
    void bigGrid()
    {
        // Products 143, 117, 300, 999 and 1000 pieces: the last two are the largest allowed and
        // one over it.
        static const std::vector<std::pair<QString, QString>> sizes = {
            {"11", "13"}, {"13", "9"}, {"12", "25"}, {"27", "37"}, {"40", "25"}};
        const auto& [rows, columns] = oneOf(sizes);
        note(QStringLiteral("type %1 x %2 into the boxes").arg(rows, columns));
        for (const auto& [box, text] :
             {std::pair{c().rowsBox, rows}, std::pair{c().columnsBox, columns}}) {
            // A disabled box ends the typing, so nothing is typed into either box once the rows
            // box is disabled.
            if (!box->isEnabled()) return;
            // Click, focus, select all and backspace empty the box, so the typed digits replace
            // the old text.
            QTest::mouseClick(box, Qt::LeftButton);
            box->setFocus();
            box->selectAll();
            QTest::keyClick(box, Qt::Key_Backspace);
            for (QChar ch : text)
                g_.type(ch, box);
        }
    }

    // A roll of 0 to 4 picks a good picture, 5 or 6 a saved game when one exists, 7 and 8 (and 5
    // or 6 with no saves) a bad file, and 9 cancels with an empty answer.
    void pickFile()
    {
        QString answer;
        const int roll = below(10);
        if (roll < 5)
            answer = pictures_[below(static_cast<int>(pictures_.size()))];
        else if (roll < 7 && !saved_.empty()) {
            auto it = saved_.begin();
            std::advance(it, below(static_cast<int>(saved_.size())));
            answer = it->first;
        } else if (roll < 9)
            answer = badFiles_[below(static_cast<int>(badFiles_.size()))];
        // Counted now so that only a message added by this pick is judged.
        const size_t messages = g_.services.messages.size();
        // About one in four named files is dropped instead; a cancel is never dropped.
        if (!answer.isEmpty() && chance(0.25)) {
            // Dropped from the file manager instead: taken up once events run.
            const bool takes = c().pickImageButton->isEnabled();
            note("drop " + QFileInfo(answer).fileName() + " on the window" +
                 (takes ? "" : " (refused)"));
            QMimeData mime;
            mime.setUrls({QUrl::fromLocalFile(answer)});
            const QPointF at(100, 100);
            // An enter event first, then the drop, both sent straight to the window.
            QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton,
                                  Qt::NoModifier);
            QApplication::sendEvent(g_.form.get(), &enter);
            QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(g_.form.get(), &drop);
            // The dropped file is taken up only once queued events run.
            QCoreApplication::processEvents();
            if (takes) expectation_ = expectedAfterPick(answer, messages);
            return;
        }
        // Queued before the command so the fixture's open dialog returns it.
        g_.services.openAnswers.push_back(answer);
        const size_t dialogs = g_.services.dialogs.size();
        command(c().pickImageButton, c().pickImageItem, 'I',
                "1 - Pick an Image: " +
                    (answer.isEmpty() ? QStringLiteral("cancel") : QFileInfo(answer).fileName()));
        // No new dialog means none of the three ways ran the command, e.g. a disabled menu item,
        // so nothing is expected.
        if (g_.services.dialogs.size() == dialogs) return; // the command did not run
        expectation_ = expectedAfterPick(answer, messages);
    }

    // What picking `answer` must have led to.
    QString expectedAfterPick(const QString& answer, size_t messagesBefore)
    {
        // A message counts only when one was added since the pick began.
        const bool messageShown = g_.services.messages.size() > messagesBefore;
        const QString message = messageShown ? g_.services.lastMessage() : QString();
        if (answer.isEmpty()) {
            // Whatever the phase before, a cancelled pick must leave the game in Start.
            if (s().phase != Phase::Start) return "a cancelled dialog leaves phase 0";
            return {};
        }
        // Any file picked ends the game taken up before.
        resumedFrom_.clear();
        if (pictures_.contains(answer)) {
            if (s().phase != Phase::PictureLoaded) return "a good picture leads to phase 1";
            boardPicture_ = answer;
            return {};
        }
        const auto it = saved_.find(answer);
        if (it != saved_.end()) {
            if (s().phase != Phase::Playing)
                return "a saved game resumes into phase 3, got message: " + message;
            resumedFrom_ = answer;
            ++resumes_;
            boardPicture_ = it->second.picture;
            const int count = s().pieceCount;
            // Every piece must come back with the placed flag and orientation code the save
            // recorded.
            for (int i = 0; i < count; ++i) {
                if (s().piecePlaced[i] != it->second.placed[i] ||
                    s().pieceOrientation[i] != it->second.codes[i])
                    return QStringLiteral("piece %1 resumed other than saved").arg(i);
            }
            return {};
        }
        // Any other file must be refused with exactly this message and leave the game in Start.
        if (message != QLatin1String("Immage not accepted") || s().phase != Phase::Start)
            return "a bad file is refused with its message in phase 0, got: " + message;
        return {};
    }

    void setBoxes()
    {
        // Either box, half the time each.
        QLineEdit* box = chance(0.5) ? c().rowsBox : c().columnsBox;
        // Includes an empty text, a leading zero, a letter, zero and one, so the grid command
        // meets input it must refuse.
        static const std::vector<QString> texts = {"2", "3", "4",  "5",  "2", "3", "02", "1",
                                                   "",  "9", "11", "x3", "0", "7", "13"};
        // Now and then a bigger number, so that boards of more than 99 pieces
        // come up, and now and then one of more than 999 that the grid refuses.
        static const std::vector<QString> bigger = {"37", "40"};
        const QString text = chance(kBiggerNumber) ? oneOf(bigger) : oneOf(texts);
        note(QStringLiteral("click into %1 and type '%2'").arg(box->objectName(), text));
        // The click happens even on a disabled box, as in the plain test below; only typing needs
        // the box enabled.
        QTest::mouseClick(box, Qt::LeftButton);
        if (!box->isEnabled()) return;
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        for (QChar ch : text)
            g_.type(ch, box);
    }

    // Three times in ten, when its menu item is enabled, the grid is asked through the item's
    // prompts; otherwise through the button or the G key.
    void grid()
    {
        if (chance(0.3) && c().pickGridItem->isEnabled()) {
            static const std::vector<QString> answers = {"2", "3", "4",  "2",   "3",
                                                         "1", "",  "4x", "2.5", "9"};
            static const std::vector<QString> bigger = {"12", "27", "37", "40"};
            const QString rows = chance(kBiggerNumber) ? oneOf(bigger) : oneOf(answers);
            const QString columns = chance(kBiggerNumber) ? oneOf(bigger) : oneOf(answers);
            note(QStringLiteral("menu 2 - Pick a Grid... answering '%1', '%2'").arg(rows, columns));
            // Queued as the answers to the item's prompts, rows before columns.
            g_.services.inputAnswers = {rows, columns};
            const size_t messages = g_.services.messages.size();
            c().pickGridItem->trigger();
            expectGridBound(messages);
            return;
        }
        // Counted before the command so expectGridBound sees only its own message.
        const size_t messages = g_.services.messages.size();
        command(c().pickGridButton, nullptr, 'G', "2 - Pick a Grid");
        expectGridBound(messages);
    }

    // A grid of more than 999 pieces is refused with its message, and so is
    // one with more cells on a side than the picture has pixels there; one
    // that was drawn holds no more than that.
    void expectGridBound(size_t messagesBefore)
    {
        // The boxes are read after the command, since the answers queued above or the typed keys
        // may have changed them.
        const int rows = GridInput::wholeCount(c().rowsBox->text());
        const int columns = GridInput::wholeCount(c().columnsBox->text());
        // Widened before multiplying; e.g. 40 rows by 37 columns asks for 1480 pieces.
        const qint64 asked = qint64(rows) * columns;
        // With no picture loaded there is nothing to be too small for.
        const bool fits = s().picture.isNull() ||
                          Geometry::gridFitsPicture(s().picture.fileSize(), rows, columns);
        const QString message =
            g_.services.messages.size() > messagesBefore ? g_.services.lastMessage() : QString();
        const bool tooMany =
            message == QLatin1String("999 pieces at most: choose fewer Rows or Columns");
        const bool tooSmall =
            message == QLatin1String("The picture is too small for this grid: choose "
                                     "fewer Rows or Columns");
        // A refusal for too many pieces is wrong when the count asked is within kMaxPieces.
        if (tooMany && asked <= kMaxPieces)
            expectation_ = QStringLiteral("a grid of %1 pieces refused").arg(asked);
        // The too-small refusal is wrong when the count alone is over the limit or the grid fits
        // the picture.
        if (tooSmall && (asked > kMaxPieces || fits))
            expectation_ = QStringLiteral("a grid of %1 x %2 refused as too big for the picture")
                               .arg(rows)
                               .arg(columns);
        // A grid counts as drawn for these numbers only in GridDrawn with the state's typed texts
        // equal to the boxes'.
        const bool drawn = !tooMany && !tooSmall && s().phase == Phase::GridDrawn &&
                           s().gridRowsTyped == c().rowsBox->text() &&
                           s().gridColumnsTyped == c().columnsBox->text();
        // Later checks overwrite expectation_, so when several fail only the last is reported.
        if (drawn && asked > kMaxPieces)
            expectation_ = QStringLiteral("a grid of %1 pieces drawn").arg(asked);
        if (drawn && !fits)
            expectation_ = QStringLiteral("a grid of %1 x %2 drawn on a smaller picture")
                               .arg(rows)
                               .arg(columns);
    }

    void gather(int depth)
    {
        // Four times in ten, below depth 2, the gathering is interrupted by a nested action when
        // the fixture runs pending events.
        if (depth < 2 && chance(0.4)) {
            g_.services.onPendingEvents = [this, depth] {
                ++interruptions_;
                note("  ... the gathering pauses, and meanwhile:");
                act(depth + 1);
            };
        }
        command(c().gatherButton, c().gatherItem, 'R', "Gather Pieces");
    }

    void zoom()
    {
        // The zoom keys, chosen evenly.
        static const std::vector<QChar> keys = {'+', '-', '0'};
        if (chance(0.5)) {
            const QChar key = oneOf(keys);
            note(QStringLiteral("key %1").arg(key));
            g_.type(key);
            return;
        }
        static const std::vector<const char*> items = {"mGrande", "mPicco", "mNorma"};
        const char* name = oneOf(items);
        QAction* item = g_.item(name);
        // A menu item is reachable only when its View menu is enabled too.
        const bool reachable = c().viewMenu->isEnabled() && item->isEnabled();
        note(QStringLiteral("menu %1%2").arg(name, reachable ? "" : " (unreachable)"));
        if (reachable) item->trigger();
    }

    // The view of the board: magnified, reduced, back to actual size, moved
    // by the wheel or by the hand.
    void magnifyOrPan()
    {
        BoardView* view = c().boardView;
        QWidget* viewport = view->viewport();
        // A point inside the viewport, in viewport pixels.
        const QPoint at(below(viewport->width()), below(viewport->height()));
        // 0 to 2 turns the wheel with Ctrl, no modifier or Shift by that index, 3 and 4 use a menu
        // item, 5 drags with the middle button.
        const int roll = below(6);
        if (roll < 3) {
            static const std::vector<Qt::KeyboardModifiers> keys = {
                Qt::ControlModifier, Qt::NoModifier, Qt::ShiftModifier};
            const Qt::KeyboardModifiers modifiers = keys[size_t(roll)];
            // From -3 to 3 notches; each notch is 120 in the angle delta, so -2 sends -240.
            const int notches = below(7) - 3;
            note(QStringLiteral("wheel %1 at (%2, %3)%4")
                     .arg(notches)
                     .arg(at.x())
                     .arg(at.y())
                     .arg(modifiers == Qt::ControlModifier ? " with Ctrl"
                          : modifiers == Qt::ShiftModifier ? " with Shift"
                                                           : ""));
            QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, notches * 120),
                              Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
            QApplication::sendEvent(viewport, &wheel);
        } else if (roll < 5) {
            static const std::vector<const char*> items = {"mMagnify", "mMagnifyLess",
                                                           "mActualSize"};
            const char* name = oneOf(items);
            note(QStringLiteral("menu %1").arg(name));
            g_.trigger(name);
        } else {
            QWidget* board = c().board;
            // The press and moves go to the board widget, so the viewport point is mapped into its
            // coordinates first.
            const QPoint from = board->mapFrom(viewport, at);
            // Each axis moves by -300 to 299 pixels.
            const QPoint by(below(600) - 300, below(600) - 300);
            note(QStringLiteral("middle drag by (%1, %2)").arg(by.x()).arg(by.y()));
            QTest::mousePress(board, Qt::MiddleButton, {}, from);
            // A single move with the middle button held between press and release.
            QMouseEvent move(QEvent::MouseMove, QPointF(from + by), board->mapToGlobal(from + by),
                             Qt::NoButton, Qt::MiddleButton, Qt::NoModifier);
            QApplication::sendEvent(board, &move);
            QTest::mouseRelease(board, Qt::MiddleButton, {}, from + by);
        }
        // The board is measured once its views have moved, as the window goes on.
        QApplication::processEvents();
    }

    void arrangement()
    {
        QAction* items[] = {c().translateOnlyItem, c().rotateItem, c().upsetItem,
                            c().transparentItem};
        // Each of the four items comes up one time in four.
        QAction* item = items[below(4)];
        note("menu " + item->objectName() + (item->isEnabled() ? "" : " (disabled)"));
        if (item->isEnabled()) item->trigger();
    }

    void save()
    {
        note(QStringLiteral("menu Save as is%1")
                 .arg(c().saveItem->isEnabled() ? "" : " (disabled)"));
        // A disabled Save item is logged and nothing else happens.
        if (!c().saveItem->isEnabled()) return;
        const size_t messages = g_.services.messages.size();
        // The game is saved beside the picture on the board, whatever file a
        // cancelled or refused pick named since.
        const QString path = boardPicture_ + QStringLiteral(".tsl");
        // Another board's game saved there before is replaced, as the player
        // lets it be.
        g_.services.yesNoAnswers = {true};
        c().saveItem->trigger();
        g_.services.yesNoAnswers.clear();
        const QString message =
            g_.services.messages.size() > messages ? g_.services.lastMessage() : QString();
        // Anything but this exact message counts as a failed save of a game that should save.
        if (message != "Game saved in " + path) {
            expectation_ = "saving a sound game succeeds, got: " + message;
            return;
        }
        ++saves_;
        // The bytes are read back at once, before any later action can touch the file.
        Saved record{boardPicture_, TestFiles::readAll(path), {}, {}};
        for (int i = 0; i < s().pieceCount; ++i) {
            record.placed.push_back(s().piecePlaced[i]);
            record.codes.push_back(s().pieceOrientation[i]);
        }
        // The saved file must parse with at most kMaxPieces pieces and match each piece's placed
        // flag, code and slot.
        const SaveFile::Parsed parsed = SaveFile::parse(record.bytes, kMaxPieces);
        if (!parsed.ok()) {
            expectation_ = "the saved file reads back, but: " + parsed.error;
            return;
        }
        for (int i = 0; i < s().pieceCount; ++i) {
            const SaveFile::Piece& p = parsed.game.pieces[static_cast<size_t>(i)];
            if (p.placed != record.placed[static_cast<size_t>(i)] ||
                p.orientation != record.codes[static_cast<size_t>(i)] ||
                p.slot != s().pieceSlot[static_cast<size_t>(i)])
                expectation_ = QStringLiteral("piece %1 saved other than it is").arg(i);
        }
        // A later save to the same path replaces the record, as the file on disk is replaced.
        saved_[path] = record;
    }

    void background()
    {
        // A point from 5 to 1004 across and 5 to 704 down, in board pixels.
        const QPoint at(5 + below(1000), 5 + below(700));
        // A right press seven times in ten.
        const bool right = chance(0.7);
        note(QStringLiteral("%1 press on the background").arg(right ? "right" : "left"));
        QTest::mouseClick(c().board, right ? Qt::RightButton : Qt::LeftButton, {}, at);
        QWidget* popup = QApplication::activePopupWidget();
        // Sent to the client area straight, the press may fall on a control
        // or a piece; only the bare background opens the menu.
        const bool shouldOpen = right && s().phase > Phase::Start && !c().board->childAt(at);
        if (bool(popup) != shouldOpen)
            expectation_ = "the View menu pops up on a right press in phases 1 to 4 only";
        // Closed so it does not take the next step's input.
        if (popup) popup->close();
    }

    void randomKey()
    {
        // Besides the command keys, includes digits, letters with no command and a space.
        static const QString keys = QStringLiteral("IiGgPpRrZz+-0+-059aX ");
        const QChar key = keys.at(below(static_cast<int>(keys.size())));
        QWidget* focus = nullptr;
        if (chance(0.3)) focus = chance(0.5) ? c().rowsBox : c().columnsBox;
        note(QStringLiteral("type '%1' into %2")
                 .arg(key)
                 .arg(focus ? focus->objectName() : QStringLiteral("the window")));
        // A disabled box cannot take focus, so the key then goes to the window.
        if (focus && !focus->isEnabled()) focus = nullptr;
        g_.type(key, focus);
    }

    void helpWindows()
    {
        const char* name = chance(0.5) ? "mGuida" : "mInfo";
        note(QStringLiteral("menu %1").arg(name));
        g_.trigger(name);
    }

    // ---- the pieces ----

    DragRules::Scene scene()
    {
        return {Geometry::boardReach(g_.services.screenSizeTwips(),
                                     s().gridTop + s().rows() * s().cellHeight, s().cellHeight),
                QRectF(c().referencePicture->left(), c().referencePicture->top(),
                       c().referencePicture->width(), c().referencePicture->height()),
                !c().rowsColumnsLabel->isHidden(), Twips::placed(c().rowsColumnsLabel)};
    }

    // A point from 2000 twips before the screen to 2000 past it, so moves also leave the screen;
    // e.g. a width of 15000 gives x from -2000 to below 17000.
    QPointF anywhere()
    {
        const QSizeF screen = g_.services.screenSizeTwips();
        return {-2000 + uniform() * (screen.width() + 4000),
                -2000 + uniform() * (screen.height() + 4000)};
    }

    // A button held on a piece whose release has not come yet: until it does,
    // the platform sends every pointer event to that view, so the player can
    // only move it, press another button on it or let go.
    QPointer<ImageView> grabbed_;
    // Index of the held piece, used to find its view and home.
    int grabbedIndex_ = -1;
    // The button pressed on the held piece, used for its moves and its release.
    Qt::MouseButton grabbedButton_ = Qt::NoButton;

    // Records a press left without its release.
    void grab(ImageView* view, int index, Qt::MouseButton button)
    {
        grabbed_ = view;
        grabbedIndex_ = index;
        grabbedButton_ = button;
    }

    // True while a press on a piece has had no release and its view still holds the pointer.
    bool holding()
    {
        // Hidden (by a gathering) or removed (by clearing), the view has lost
        // the pointer: its release goes elsewhere.
        if (grabbed_ && (!grabbed_->visible() || g_.piece(grabbedIndex_) != grabbed_))
            grabbed_.clear();
        return !grabbed_.isNull();
    }

    // True when a held button took the action.
    bool heldAction()
    {
        // Returns false with no piece held, so pieceAction and solveStep go on to pick a piece.
        if (!holding()) return false;
        ImageView* view = grabbed_;
        // The pointer is kept at the centre of the piece for every held action.
        const QPointF grabPoint(view->width() / 2, view->height() / 2);
        const int roll = below(10);
        // 0 to 3 lets go, 4 to 7 moves, 8 and 9 right presses on the held piece.
        if (roll < 4) {
            note(QStringLiteral("let go of piece %1").arg(grabbedIndex_));
            g_.release(view, QPointF(view->left(), view->top()) + grabPoint, grabbedButton_);
            grabbed_.clear();
        } else if (roll < 8) {
            // The target is where the top left should go: the pointer goes to it plus the grab
            // point, and half the time it is the piece's home.
            const QPointF target = chance(0.5) ? anywhere() : g_.home(grabbedIndex_);
            note(QStringLiteral("move held piece %1").arg(grabbedIndex_));
            const QPointF before(view->left(), view->top());
            const DragRules::Scene sceneBefore = scene();
            const QSizeF size(view->width(), view->height());
            g_.moveTo(view, target + grabPoint, grabbedButton_);
            // Recorded with the scene and size from before the move for dragsError.
            drags_.push_back({grabbedIndex_, before, QPointF(view->left(), view->top()),
                              sceneBefore, size,
                              bool(s().piecePlaced[static_cast<size_t>(grabbedIndex_)])});
        } else {
            note(QStringLiteral("right press on held piece %1").arg(grabbedIndex_));
            // A second press with no release, so the piece stays held.
            g_.press(view, QPointF(view->left(), view->top()) + grabPoint, Qt::RightButton);
        }
        return true;
    }

    void pieceAction()
    {
        // A held piece takes the action before any other piece is chosen.
        if (heldAction()) return;
        if (s().pieceCount <= 0) return;
        const int index = below(s().pieceCount);
        ImageView* view = g_.piece(index);
        // A player reaches only what is shown: while a gathering pauses, the
        // pieces it has still to lay are hidden.
        if (!view || !view->visible()) return;
        const QPointF centre(view->left() + view->width() / 2, view->top() + view->height() / 2);
        // 0 to 39 is a step towards solving, 40 to 54 a drag, 55 to 74 Ctrl click, 75 to 84 Shift
        // click, 85 to 92 right click, 93 to 95 an odd click and 96 to 99 a move with no button.
        const int roll = below(100);
        if (roll < 40) {
            // solveStep picks its own loose piece rather than the one chosen here.
            solveStep();
        } else if (roll < 55) {
            std::vector<QPointF> path;
            // One to six points to pass through.
            for (int n = 1 + below(6); n > 0; --n)
                path.push_back(anywhere());
            // Left appears twice, so half the drags use it.
            static const std::vector<Qt::MouseButton> buttons = {Qt::LeftButton, Qt::LeftButton,
                                                                 Qt::RightButton, Qt::MiddleButton};
            note(QStringLiteral("drag piece %1 about").arg(index));
            // About 15 in 100 drags end with the button still held.
            dragThrough(index, oneOf(buttons), path, chance(0.85));
        } else if (roll < 75) {
            note(QStringLiteral("Ctrl + left click on piece %1").arg(index));
            clickPiece(index, centre, Qt::LeftButton, Qt::ControlModifier);
        } else if (roll < 85) {
            note(QStringLiteral("Shift + left click on piece %1").arg(index));
            clickPiece(index, centre, Qt::LeftButton, Qt::ShiftModifier);
        } else if (roll < 93) {
            note(QStringLiteral("right click on piece %1").arg(index));
            // Three in ten right clicks carry Ctrl.
            clickPiece(index, centre, Qt::RightButton,
                       chance(0.3) ? Qt::ControlModifier : Qt::NoModifier);
        } else if (roll < 96) {
            static const std::vector<Qt::KeyboardModifiers> odd = {
                Qt::AltModifier, Qt::ControlModifier | Qt::ShiftModifier,
                Qt::ControlModifier | Qt::AltModifier, Qt::ShiftModifier | Qt::AltModifier};
            note(QStringLiteral("odd click on piece %1").arg(index));
            clickPiece(index, centre, chance(0.5) ? Qt::LeftButton : Qt::MiddleButton, oneOf(odd));
        } else {
            note(QStringLiteral("pointer over piece %1, no button").arg(index));
            // A move with no button pressed, sent to the piece's view.
            g_.moveTo(view, anywhere(), Qt::NoButton);
        }
    }

    // What a player working towards a finished board does: turn a loose piece
    // upright, or bring an upright one home (or near it).
    void solveStep()
    {
        if (heldAction()) return;
        std::vector<int> loose;
        // Only loose pieces that are shown can be worked on.
        for (int i = 0; i < s().pieceCount; ++i)
            if (!s().piecePlaced[static_cast<size_t>(i)] && g_.piece(i)->visible())
                loose.push_back(i);
        if (loose.empty()) return;
        const int index = oneOf(loose);
        ImageView* view = g_.piece(index);
        const QPointF centre(view->left() + view->width() / 2, view->top() + view->height() / 2);
        const int code = s().pieceOrientation[static_cast<size_t>(index)];
        // Turning a piece over is possible only with one of these two items checked.
        const bool canTurnOver = c().upsetItem->isChecked() || c().transparentItem->isChecked();
        // A code of 4 or more is turned face up first, a non-zero one turned upright when rotation
        // is allowed, and an upright one dragged towards home.
        if (code >= 4 && canTurnOver) {
            note(QStringLiteral("Shift + left click on piece %1 to turn it face up").arg(index));
            clickPiece(index, centre, Qt::LeftButton, Qt::ShiftModifier);
        } else if (code != 0 && !c().translateOnlyItem->isChecked()) {
            note(QStringLiteral("Ctrl + left click on piece %1 to turn it upright").arg(index));
            clickPiece(index, centre, Qt::LeftButton, Qt::ControlModifier);
        } else {
            const QPointF target =
                g_.home(index) + QPointF(uniform() * 300 - 150, uniform() * 300 - 150);
            note(QStringLiteral("drag piece %1 towards home").arg(index));
            dragThrough(index, Qt::LeftButton, {target}, chance(0.9));
        }
    }

    // Presses at the given point; nine times in ten releases there, otherwise the piece stays
    // held.
    void clickPiece(int index, QPointF at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
    {
        ImageView* view = g_.piece(index);
        g_.press(view, at, button, modifiers);
        if (chance(0.9))
            g_.release(view, at, button);
        else
            grab(view, index, button);
    }

    // Presses a piece at its centre and moves the pointer through `path` (the
    // piece's top left at each point), recording each move for the refusal check.
    void dragThrough(int index, Qt::MouseButton button, const std::vector<QPointF>& path,
                     bool releaseAfter)
    {
        // The path must not be empty when releaseAfter is true, since the release uses its last
        // point.
        ImageView* view = g_.piece(index);
        const QPointF grabPoint(view->width() / 2, view->height() / 2);
        // Pressed at the piece's centre so every move keeps the grab point at the same offset from
        // the top left.
        g_.press(view, QPointF(view->left(), view->top()) + grabPoint, button);
        for (const QPointF& target : path) {
            const QPointF before(view->left(), view->top());
            const DragRules::Scene sceneBefore = scene();
            const QSizeF size(view->width(), view->height());
            g_.moveTo(view, target + grabPoint, button);
            drags_.push_back({index, before, QPointF(view->left(), view->top()), sceneBefore, size,
                              bool(s().piecePlaced[static_cast<size_t>(index)])});
        }
        // The release happens at the last target's grab point, even if the game refused the last
        // move.
        if (releaseAfter)
            g_.release(view, path.back() + grabPoint, button);
        else
            grab(view, index, button);
    }

    // ---- the rules ----

    QString dragsError()
    {
        // Every move the game accepted onto a spot without snapping must be one the refusal rules
        // allow.
        for (const Move& m : drags_) {
            if (m.after == m.before || m.placedAfter) continue; // refused, or snapped home
            const DragRules::Refusal why =
                DragRules::refusal(m.after.x(), m.after.y(), m.size, m.scene);
            if (why != DragRules::Refusal::None)
                return QStringLiteral("piece %1 was let onto (%2, %3), a place the rules refuse")
                    .arg(m.piece)
                    .arg(m.after.x())
                    .arg(m.after.y());
        }
        return {};
    }

    QString invariantsError()
    {
        // A promise broken by the last action comes first, and is cleared so it is reported once.
        if (!expectation_.isEmpty()) {
            const QString broken = expectation_;
            expectation_.clear();
            return broken;
        }
        const int phase = int(s().phase);
        // Only the five phases 0 to 4 exist.
        if (phase < 0 || phase > 4) return QStringLiteral("phase %1").arg(phase);

        // Every button and its menu twin together.
        const std::pair<QPushButton*, QAction*> twins[] = {
            {c().pickImageButton, c().pickImageItem},
            {c().makePuzzleButton, c().makePuzzleItem},
            {c().gatherButton, c().gatherItem},
            {c().clearButton, c().clearItem}};
        // Each command's button and menu item must be enabled together.
        for (const auto& [button, item] : twins)
            if (button->isEnabled() != item->isEnabled())
                return button->objectName() + " and its menu item disagree";

        // Piece views exist exactly in phases 3 and 4: one per cell.
        const int views = c().pieceViews->count() - 1;
        // All four arrangement items must be open before a cut and all closed during a game.
        const bool arrangementFree = c().translateOnlyItem->isEnabled() &&
                                     c().rotateItem->isEnabled() && c().upsetItem->isEnabled() &&
                                     c().transparentItem->isEnabled();
        // Before a cut: no views, no gathering, saving, badge, drag or outline, and picking and
        // arrangement open.
        if (phase <= 2) {
            if (views != 0) return QStringLiteral("%1 piece views before a cut").arg(views);
            if (c().gatherButton->isEnabled()) return "gathering offered without pieces";
            if (c().saveItem->isEnabled()) return "saving offered without pieces";
            if (!c().pickImageButton->isEnabled()) return "no way to pick a picture before a cut";
            if (!arrangementFree) return "arrangement locked before a cut";
            if (c().completionBadge->visible()) return "badge shown without a board";
            if (s().draggedPiece != kNoPiece) return "a drag without pieces";
            if (c().outlineTop->visible()) return "drag outline without pieces";
        }
        // A line container of count 1 holds no lines; before a grid both must be so.
        if (phase <= 1) {
            if (c().rowLines->count() != 1 || c().columnLines->count() != 1)
                return "grid lines without a grid";
            if (c().makePuzzleButton->isEnabled()) return "cutting offered without a grid";
        }
        // From phase 2 the lines number rows + 1 and columns + 1, e.g. 3 and 4 for 2 x 3 cells;
        // phase 2 may also have none.
        if (phase >= 2) {
            const int rows = s().rows(), columns = s().columns();
            const bool none = c().rowLines->count() == 1 && c().columnLines->count() == 1;
            const bool full =
                c().rowLines->count() == rows + 1 && c().columnLines->count() == columns + 1;
            if (!(full || (none && phase == 2)))
                return QStringLiteral("%1 + %2 grid lines for %3 x %4 cells")
                    .arg(c().rowLines->count())
                    .arg(c().columnLines->count())
                    .arg(rows)
                    .arg(columns);
            if (!c().clearButton->isEnabled()) return "no way to clear a grid";
        }
        // During play the count must match the grid and lie from 4 to kMaxPieces, with one view
        // per piece.
        if (phase >= 3) {
            const int count = s().pieceCount;
            if (count != s().rows() * s().columns() || count < 4 || count > kMaxPieces)
                return QStringLiteral("pieceCount %1").arg(count);
            if (views != count)
                return QStringLiteral("%1 piece views for %2 pieces").arg(views).arg(count);
            if (c().pickImageButton->isEnabled() || c().makePuzzleButton->isEnabled() ||
                c().pickGridButton->isEnabled() || c().pickGridItem->isEnabled() ||
                c().rowsBox->isEnabled() || c().columnsBox->isEnabled())
                return "picture or grid commands offered during a game";
            if (c().translateOnlyItem->isEnabled() || c().rotateItem->isEnabled() ||
                c().upsetItem->isEnabled() || c().transparentItem->isEnabled())
                return "arrangement offered during a game";
            if (const QString e = piecesError(); !e.isEmpty()) return e;
            if (const QString e = viewError(); !e.isEmpty()) return e;
        }
        // An unfinished board needs gathering open, no badge and at least one loose piece.
        if (phase == 3) {
            if (!c().gatherButton->isEnabled()) return "no gathering during a game";
            if (c().completionBadge->visible()) return "badge shown on an unfinished board";
            bool anyLoose = false;
            for (int i = 0; i < s().pieceCount; ++i)
                anyLoose = anyLoose || !s().piecePlaced[static_cast<size_t>(i)];
            if (!anyLoose) return "every piece fixed but the board not complete";
        }
        // A complete board has every piece fixed, shows the badge and offers neither gathering nor
        // saving.
        if (phase == 4) {
            for (int i = 0; i < s().pieceCount; ++i)
                if (!s().piecePlaced[static_cast<size_t>(i)])
                    return QStringLiteral("complete with piece %1 loose").arg(i);
            if (!c().completionBadge->visible()) return "complete without the badge";
            if (c().gatherButton->isEnabled() || c().saveItem->isEnabled())
                return "gathering or saving offered on a complete board";
        }
        return {};
    }

    // What the view shows is the board in twips, magnified: every piece
    // drawn where its twips say, whatever the magnification and the scroll.
    QString viewError()
    {
        // The view's magnification must equal the game's and lie within the Magnification range.
        const double m = c().boardView->magnification();
        if (m != s().magnification || m < Magnification::kActualSize || m > Magnification::kLargest)
            return QStringLiteral("magnification %1, the game's %2").arg(m).arg(s().magnification);
        for (int i = 0; i < s().pieceCount; ++i) {
            const ImageView* view = g_.piece(i);
            if (!view) continue;
            // Each piece's pixel rectangle must be its twips rectangle converted at the current
            // magnification.
            const QRect expected = Twips::toPixelRect(
                QRectF(view->left(), view->top(), view->width(), view->height()), m);
            if (view->geometry() != expected)
                return QStringLiteral("piece %1 drawn at %2, %3 but placed at %4, %5 (%6 x)")
                    .arg(i)
                    .arg(view->geometry().x())
                    .arg(view->geometry().y())
                    .arg(expected.x())
                    .arg(expected.y())
                    .arg(m);
        }
        return {};
    }

    QString piecesError()
    {
        // Checked first so every index read below is in range.
        const int count = s().pieceCount;
        if (static_cast<int>(s().piecePlaced.size()) < count ||
            static_cast<int>(s().pieceOrientation.size()) < count)
            return "piece arrays shorter than the board";
        for (int i = 0; i < count; ++i) {
            ImageView* view = g_.piece(i);
            if (!view) return QStringLiteral("piece %1 has no view").arg(i);
            if (!view->visible()) return QStringLiteral("piece %1 hidden").arg(i);
            const int code = s().pieceOrientation[static_cast<size_t>(i)];
            // Orientation codes run from 0 to 7.
            if (code < 0 || code > 7)
                return QStringLiteral("piece %1 has code %2").arg(i).arg(code);
            // Odd codes swap the cell's sides: a cell 600 wide and 400 high gives a view 400 x 600
            // for code 1.
            const bool odd = code % 2 != 0;
            const QSizeF expected =
                odd ? QSizeF(s().cellHeight, s().cellWidth) : QSizeF(s().cellWidth, s().cellHeight);
            if (qAbs(view->width() - expected.width()) > 1e-6 ||
                qAbs(view->height() - expected.height()) > 1e-6)
                return QStringLiteral("piece %1 (code %2) is %3 x %4, its cell %5 x %6")
                    .arg(i)
                    .arg(code)
                    .arg(view->width())
                    .arg(view->height())
                    .arg(s().cellWidth)
                    .arg(s().cellHeight);
            // A fixed piece must be upright and lie at its home within kPlaceTolerance.
            if (s().piecePlaced[static_cast<size_t>(i)]) {
                if (code != 0) return QStringLiteral("fixed piece %1 not upright").arg(i);
                // Dealing places views in single precision, as the game always
                // has: a resumed fixed piece may lie a hundredth of a twip off.
                const QPointF home = g_.home(i);
                if (qAbs(view->left() - home.x()) > kPlaceTolerance ||
                    qAbs(view->top() - home.y()) > kPlaceTolerance)
                    return QStringLiteral("fixed piece %1 at (%2, %3), its home (%4, %5)")
                        .arg(i)
                        .arg(view->left())
                        .arg(view->top())
                        .arg(home.x())
                        .arg(home.y());
            }
        }
        // A dragged index must name a piece, so the placed lookup below stays in range.
        const int dragged = s().draggedPiece;
        if (dragged != kNoPiece && (dragged < 0 || dragged >= count))
            return QStringLiteral("dragging piece %1 of %2").arg(dragged).arg(count);
        // The outline may show only while a loose piece is dragged.
        if (c().outlineTop->visible() &&
            (dragged == kNoPiece || s().piecePlaced[static_cast<size_t>(dragged)]))
            return "drag outline shown with no loose piece dragged";
        return {};
    }

    // A saved game stays as the game wrote it until the game itself deletes
    // it, at the completion of a game resumed from it.
    QString savedFilesError()
    {
        // The only deletion allowed is of the save the current game was resumed from, once it is
        // complete; its record is then forgotten.
        const std::vector<QString>& deleted = g_.services.deleted;
        for (; deletedSeen_ < deleted.size(); ++deletedSeen_) {
            const QString& path = deleted[deletedSeen_];
            if (path != resumedFrom_ || s().phase != Phase::Complete)
                return "deleted " + path + ", which no finished game was resumed from";
            saved_.erase(path);
        }
        // Every other saved game must still hold the bytes read back at its save.
        for (const auto& [path, record] : saved_)
            if (TestFiles::readAll(path) != record.bytes)
                return "saved game changed on disk: " + path;
        // Refused files must still exist after any action.
        for (const QString& path : badFiles_)
            if (!QFile::exists(path)) return "a refused file was deleted: " + path;
        return {};
    }
};

} // namespace

// Runs the soak and two cases it found, each case with its own fixture.
class TestSoak : public QObject {
    Q_OBJECT
  private slots:
    void wildPlayKeepsTheRules();
    // What the soak found, kept as plain cases.
    void clickOnADisabledBoxKeepsTheGrid_data();
    void clickOnADisabledBoxKeepsTheGrid();
    void movesReachingAnotherPieceMoveNothing();
};

void TestSoak::wildPlayKeepsTheRules()
{
    // A set but unreadable value reads as 0, so no steps run.
    const int steps = qEnvironmentVariableIsSet("TESSOLINA_SOAK_STEPS")
                          ? qEnvironmentVariableIntValue("TESSOLINA_SOAK_STEPS")
                          : kDefaultSteps;
    bool seedGiven = false;
    // A value that does not read as an unsigned number falls back to the default seed.
    quint64 seed = qEnvironmentVariable("TESSOLINA_SOAK_SEED").toULongLong(&seedGiven);
    if (!seedGiven) seed = kDefaultSeed;
    // Printed past Qt Test's limit on messages, which a long run's platform
    // warnings reach.
    std::fprintf(stderr, "soak: %d steps, TESSOLINA_SOAK_SEED=%llu\n", steps,
                 static_cast<unsigned long long>(seed));

    // One Soak for the whole run, so state, files and saves carry from each step to the next.
    Soak soak(seed);
    QElapsedTimer clock;
    clock.start();
    // QFAIL returns, so the run stops at the first broken rule.
    for (int step = 1; step <= steps; ++step) {
        const QString error = soak.step();
        if (!error.isEmpty()) {
            // The step number fills both %1 placeholders, so the replay line runs exactly up to
            // the failing step.
            QFAIL(qPrintable(QStringLiteral("step %1 broke a rule: %2\n"
                                            "replay: TESSOLINA_SOAK_SEED=%3 "
                                            "TESSOLINA_SOAK_STEPS=%1\nlast actions:\n  %4")
                                 .arg(step)
                                 .arg(error)
                                 .arg(seed)
                                 .arg(soak.recentActions())));
        }
    }
    // Printed on success, showing how far the run reached.
    std::fprintf(stderr, "soak: %d steps in %lld ms: %s\n", steps,
                 static_cast<long long>(clock.elapsed()), qPrintable(soak.reach()));
}

void TestSoak::clickOnADisabledBoxKeepsTheGrid_data()
{
    // Object names of the two boxes, found on the window below.
    QTest::addColumn<QString>("box");
    QTest::newRow("rows") << "Righe";
    QTest::newRow("columns") << "Colonne";
}

void TestSoak::clickOnADisabledBoxKeepsTheGrid()
{
    // During a game the boxes are disabled; a click into one must not take the
    // grid away or offer "2 - Try the Grid", which would lay a new grid under
    // the pieces.
    QFETCH(QString, box);
    GameFixture g;
    // The line counts below, 3 and 4, are rows + 1 and columns + 1 for a 2 x 3 grid.
    g.dealt(2, 3, 1);
    QLineEdit* edit = g.form->findChild<QLineEdit*>(box);
    QVERIFY(!edit->isEnabled());
    // The click goes to a disabled box, as setBoxes sends it during play.
    QTest::mouseClick(edit, Qt::LeftButton);
    QCOMPARE(g.c().rowLines->count(), 3);
    QCOMPARE(g.c().columnLines->count(), 4);
    QVERIFY(!g.c().pickGridButton->isEnabled() && !g.c().pickGridItem->isEnabled());
    // The grid button's label stays unchanged.
    QCOMPARE(g.c().pickGridButton->text(), QStringLiteral("2 - Pick a &Grid"));
    QCOMPARE(g.s().phase, Phase::Playing);
}

void TestSoak::movesReachingAnotherPieceMoveNothing()
{
    // A gathering hides the piece held under the pointer, which ends the
    // platform's capture: the moves that follow reach whatever piece lies
    // under the pointer. Only the dragged piece may follow them.
    GameFixture g;
    g.dealt(3, 3, 1);
    ImageView* held = g.piece(4);
    // Pressed 50 twips in from the piece's top left, which starts the drag of piece 4.
    g.press(held, QPointF(held->left() + 50, held->top() + 50), Qt::LeftButton);
    QCOMPARE(g.s().draggedPiece, 4);
    // Gathering hides the held piece.
    g.type('r');
    ImageView* other = g.piece(7);
    const QPointF heldAt(held->left(), held->top()), otherAt(other->left(), other->top());
    // Both moves go to piece 7's view, as the pointer would reach it after the capture ends.
    g.moveTo(other, otherAt + QPointF(200, 300));
    g.moveTo(other, otherAt + QPointF(400, 600));
    // Neither the piece under the pointer nor the hidden dragged one may move.
    QCOMPARE(QPointF(other->left(), other->top()), otherAt);
    QCOMPARE(QPointF(held->left(), held->top()), heldAt);
    QVERIFY(!g.s().piecePlaced[7]);
    // The release reaches the other piece too and ends the drag.
    g.release(other, otherAt);
    QCOMPARE(g.s().draggedPiece, kNoPiece);
    QVERIFY(!g.c().outlineTop->visible());
}

// QTEST_MAIN builds the QApplication the widgets need and runs the slots in order.
QTEST_MAIN(TestSoak)
#include "test_soak.moc"
