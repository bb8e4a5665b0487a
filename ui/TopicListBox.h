#pragma once

#include <QListWidget>

// The topic list keeps one entry selected once the reader has chosen one, as a
// single-selection list box does: a Ctrl+click or Ctrl+Space that would clear the
// selection selects the entry instead.
class TopicListBox : public QListWidget
{
    Q_OBJECT

public:
    using QListWidget::QListWidget;

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(
        const QModelIndex &index, const QEvent *event) const override
    {
        QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
        if (command.testFlag(QItemSelectionModel::Toggle)
            || command.testFlag(QItemSelectionModel::Deselect))
            command = QItemSelectionModel::ClearAndSelect;
        return command;
    }
};
