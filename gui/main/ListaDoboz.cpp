/*
 * Presses on the main window's list boxes are reported by line, and the rows are refilled in
 * place. A delegate gives every row the height cSorMagassag and keeps the width the style asks
 * for. SetSorok reuses the existing items and rewrites only the texts that changed. The press
 * handler finds the row under the pointer before the base class handles the press, and it emits
 * Lenyomva only when a row is there.
 */
#include "gui/main/ListaDoboz.h"

#include <QMouseEvent>
#include <QStyledItemDelegate>

#include "gui/look/Megjelenes.h"

namespace {

class TSorMagassag : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QSize sizeHint(const QStyleOptionViewItem& opcio, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(opcio, index).width(), cSorMagassag};
  }
};

} // namespace

TListaDoboz::TListaDoboz(const char* nev, QWidget* parent) : QListWidget(parent) {
  setObjectName(nev);
  ListaKinezet(*this);
  setItemDelegate(new TSorMagassag(this));
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setTextElideMode(Qt::ElideNone); // every line the game writes fits in full
}

void TListaDoboz::SetSorok(const std::vector<std::string>& sorok) {
  const int n = static_cast<int>(sorok.size());
  // Surplus items go from the end, so the kept rows keep their items; for example, 5 shown and 3
  // given deletes items 4 and 3 and leaves items 0 to 2 to be compared.
  while (count() > n)
    delete takeItem(count() - 1);
  for (int i = 0; i < n; ++i) {
    const QString szoveg = QString::fromStdString(sorok[static_cast<std::size_t>(i)]);
    if (i == count())
      addItem(szoveg);
    else if (item(i)->text() != szoveg)
      item(i)->setText(szoveg);
  }
  clearSelection();
  setCurrentItem(nullptr);
  scrollToTop();
  doItemsLayout();
}

void TListaDoboz::mousePressEvent(QMouseEvent* esemeny) {
  const QModelIndex index = indexAt(esemeny->position().toPoint());
  QListWidget::mousePressEvent(esemeny);
  if (index.isValid())
    emit Lenyomva(index.row());
}

// The meta-object code joins this file, so Qt is parsed once per library.
#include "moc_ListaDoboz.cpp"
