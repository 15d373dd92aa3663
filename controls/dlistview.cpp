/*
 * Sets up a list view once, in its constructor: the sheet goes on the vertical scroll bar alone,
 * so the rows keep the style they inherit.
 */
#include "dlistview.h"

#include <QScrollBar>

namespace {
// Transparent 14 px bar with a translucent black handle and image arrows.
const char kScrollBarSheet[] =
    "QScrollBar:vertical    {        width:14px;        background:rgba(68,68,68,0%);        margin:0px 0px 0px 0px ;        padding-top:14px;        padding-bottom:14px;    }"
    "    QScrollBar::handle:vertical    {        width:10px;        background:rgba(0,0,0,25%);        margin:0px 2px;        border-radius:4px;        min-height:20;    }"
    "    QScrollBar::handle:vertical:hover    {        background:rgba(0,0,0,50%);     }"
    "    QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical    {        border:2px solid rgba(255,255,255,0);        background-color: rgba(255,255,255,0);    }"
    "    QScrollBar::add-line:vertical:hover,QScrollBar::sub-line:vertical:hover    {        border:1px solid rgba(255,255,255,0);    }"
    "    QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical    {        background:rgba(0,0,0,0%);        border-radius:5px;    }"
    "    QScrollBar::handle:vertical:pressed    {         background:rgba(0,0,0,50%)    }"
    "    QScrollBar::up-arrow:vertical    {        border-image: url(:/new/prefix1/image/up.png);        subcontrol-position:top;    }"
    "    QScrollBar::down-arrow:vertical    {        border-image: url(:/new/prefix1/image/down.png);        subcontrol-position:bottom;     }";
} // namespace

DListView::DListView(QWidget *parent)
    : QListView(parent)
{
    // The literals join into one string. Its 14 px paddings keep the handle clear of the arrows at
    // both ends, and 2 px margins on each side leave 14 - 4 = 10 px, the handle's width.
    verticalScrollBar()->setStyleSheet(QString::fromLatin1(kScrollBarSheet));
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // No bar can bring the end of a wide row into view; by default the view elides such text
    // instead.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}
