#pragma once

#include "Report.h"

#include <QJsonObject>
#include <QString>
#include <QTextStream>
#include <vector>

// The biggest board the game allows, 27 x 37 = 999 pieces, played on one
// photo: cut, gather, drag, zoom, save and resume, each against the decoder
// floor D of the same file.
namespace BigBoard {

constexpr int kRows = 27, kColumns = 37;

struct Result {
    QString picture;
    double d = 0; // decoder floor of the same file, ms
    std::vector<Figure> figures;
    double peakMiB = -1;
    bool peakOfThisBoard = false;
    // Piece and picture views that a drag move repainted although they lie
    // nowhere near the dragged piece's way, over every move of every run.
    int strayRepaints = 0;
    int moves = 0;
    double viewsRepaintedPerMove = 0; // mean
};

Result measure(const QString& path, const QString& name, double decodeFloorMs, int runs, int moves);
void print(QTextStream& out, const Result& result);
QJsonObject toJson(const Result& result);

} // namespace BigBoard
