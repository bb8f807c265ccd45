#pragma once

#include "payoff/BookCard.h"

#include <QRect>

class MyCardsStore;
class QPushButton;
class QWidget;

// "Keep this card": the two calculators add the card of a completed run to
// My cards, where the planner and the worked examples find it.
QPushButton *KeepCardButton(QWidget *page, const QRect &box);

// Keeps `card` and tells the reader where, or why not.
void KeepCard(MyCardsStore &store, const BookCard &card, QWidget *over);
