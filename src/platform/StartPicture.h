#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// The picture the reference area shows before any is picked: the command that
// picks one in large letters, and the way to it through the menus below, on a
// pale yellow card, in whatever language the texts are given.
namespace StartPicture {

// The card's size in pixels, which the window's layout is drawn for.
constexpr int kWidth = 362;
constexpr int kHeight = 252;

// `command` is the command's caption and `menuPath` the menu titles and the
// item that lead to it, each as written for its button or menu: an "&" marks
// an access key and is not drawn, "&&" is one "&". The caption is laid on up
// to three lines, as large as the card lets it be, and the path on one.
QImage paint(const QString& command, const QStringList& menuPath);

} // namespace StartPicture
