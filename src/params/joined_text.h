#pragma once
#include <QString>
#include <QStringView>
#include <initializer_list>

namespace params {

// Texts made of pieces (a caption and its unit), compared with a text shown before one is made.
bool IsJoined(QStringView text, std::initializer_list<QStringView> pieces);
QString Joined(std::initializer_list<QStringView> pieces);

}  // namespace params
