#pragma once
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <vector>

#include "dbreports/charts/graph_period_file.h"

class QButtonGroup;
class QEvent;
class QDateEdit;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QListWidget;
class QObject;
class QTimeEdit;
class QWidget;

namespace dbreports {

// The controls the corrector and the group chart set-up windows share.
struct PeriodPickers {
  QDateEdit* begDate;
  QDateEdit* endDate;
  QTimeEdit* begTime;
  QTimeEdit* endTime;
};
// DateTimePicker_BegDate .. DateTimePicker_EndTime with the labels "Начало" and "Конец", in
// the grid from `row` on: the label, the date, the time.
PeriodPickers AddPeriodPickers(QWidget* parent, QGridLayout* grid, int row);
// The pickers show the period (without change signals); the period they show.
void ShowPeriod(const PeriodPickers& p, const GraphPeriod& period);
GraphPeriod PickedPeriod(const PeriodPickers& p);
// RadioGroup_SelArc "Выбираемый архив": one radio button per name, its id the index.
QGroupBox* ArchiveChoice(QWidget* parent, const QStringList& names, QButtonGroup** group);
// CheckListBox_Par "Выбираемый параметр" in Courier New 13 pixels with the colour hint; its
// viewport's events go to `filter` (the right button opens the colour window).
QGroupBox* ParameterList(QWidget* parent, QObject* filter, QListWidget** list);
// The items, each ticked as `ticked` says, without emitting item changes.
void ShowTickList(QListWidget* list, const QStringList& items, const std::vector<bool>& ticked);

// A tick of the list goes into the list `ticked` returns.
void BindTicks(QListWidget* list, std::function<std::vector<bool>&()> ticked);
// The event is the right button released over the list (the colour window's call).
bool ColourClick(QListWidget* list, QObject* watched, QEvent* event);
// The buttons in one row, each named and captioned (its accessible name), none the default.
QHBoxLayout* ButtonRow(QWidget* parent, std::initializer_list<std::pair<QPushButton**, std::pair<const char*, QString>>> buttons);

}  // namespace dbreports
