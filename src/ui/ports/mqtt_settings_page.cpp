/*
 * Builds the MQTT settings form and moves values between its widgets and one port. SetPort fills
 * the widgets from the port; edits go back by signal: the text fields together through
 * WriteFields, the choices directly, the topic table through a queued writeRows. Three flags keep
 * the two directions apart: one marks typed text not yet written, one silences the table while
 * code changes it, one marks rows waiting for the queued write. Filling the page drops whatever is
 * unwritten, so Commit has to run before another port is set.
 */
#include "mqtt_settings_page.h"

#include "elements/colors.h"
#include "elements/shape_widget.h"
#include "interface_sheet.h"
#include "mqtt/mqtt_port.h"
#include "properties/ee_eintrag.h"
#include "text/number_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTableWidget>

namespace gaugix {

namespace {

constexpr uint32_t kMqttLineColor = 0x808080;
constexpr int kWidth = 514;
constexpr int kHeight = 320;
// The field's tool tip while its text is taken.
constexpr const char* kOwnTip = "ownToolTip";

QLabel* addMqttLabel(QWidget* parent, const QString& text, int left, int top, int style = 0) {
    auto* label = new QLabel(text, parent);
    if (style != 0) { // 1 bold caption, 2 italic group caption
        QFont font = label->font();
        font.setBold(style == 1);
        font.setItalic(style == 2);
        label->setFont(font);
    }
    label->move(left, top);
    label->adjustSize();
    return label;
}

QLineEdit* addField(QWidget* parent, const QRect& bounds) {
    auto* field = new QLineEdit(parent);
    field->setGeometry(bounds);
    return field;
}

// A row the map can hold: a valid filter without ";" or "=", and a channel 0..999.
bool rowValid(const QString& topic, const QString& channel, MqttMapRow& row) {
    // The row is filled in before the checks are done, so its content counts only when the result
    // is true. A double quote is refused along with the two separators.
    row.Filter = topic.trimmed().toStdString();
    int32_t number = 0;
    if (!TextToInt(channel.trimmed().toStdString(), number) || number > 999)
        return false;
    row.Channel = number;
    return row.Filter.find_first_of(";=\"") == std::string::npos && IsValidMqttFilter(row.Filter);
}

} // namespace

// The callback is called without a check, so it must hold a function. The widgets are children of
// the page, which destroys them.
MqttSettingsPage::MqttSettingsPage(QWidget* parent, std::function<void()> written)
    : QWidget(parent), m_written(std::move(written)) {
    FillBackground(this, TInterfaceSheet::kPageColor);
    for (const int top : {0, kHeight - 1})
        (new ShapeWidget(this, kMqttLineColor))->setGeometry(0, top, kWidth, 1);
    addMqttLabel(this, QCoreApplication::translate("gaugix::MqttSettingsPage", "MQTT-Broker"), 16,
                 12, 1);

    // Holds the address of each member pointer, so the loop below can create a field and store it
    // in its member.
    struct Row {
        const char* Label;
        QLineEdit** Field;
        int Width;
    };
    const Row rows[] = {
        {QT_TRANSLATE_NOOP("gaugix::MqttSettingsPage", "Host"), &EditHost, 150},
        {QT_TRANSLATE_NOOP("gaugix::MqttSettingsPage", "Port"), &EditPort, 70},
        {QT_TRANSLATE_NOOP("gaugix::MqttSettingsPage", "Client-ID"), &EditClientId, 150},
        {QT_TRANSLATE_NOOP("gaugix::MqttSettingsPage", "Benutzer"), &EditUser, 150},
        {QT_TRANSLATE_NOOP("gaugix::MqttSettingsPage", "CA-Datei"), &EditCaFile, 150},
    };
    // Each row takes 32 pixels: five rows starting at 44 leave 204 for the QoS choice, and the
    // check box follows at 238.
    int top = 44;
    for (const Row& row : rows) {
        addMqttLabel(this, QCoreApplication::translate("gaugix::MqttSettingsPage", row.Label), 16,
                     top + 4);
        *row.Field = addField(this, {100, top, row.Width, 24});
        top += 32;
    }
    EditCaFile->setPlaceholderText(
        QCoreApplication::translate("gaugix::MqttSettingsPage", "ohne TLS"));
    EditCaFile->setToolTip(QCoreApplication::translate(
        "gaugix::MqttSettingsPage", "Mit einer CA-Datei wird die Verbindung über TLS "
                                    "aufgebaut."));
    EditUser->setToolTip(QCoreApplication::translate(
        "gaugix::MqttSettingsPage", "Das Passwort wird beim Verbinden erfragt und nie "
                                    "gespeichert (oder GAUGIX_MQTT_PASSWORD)."));
    addMqttLabel(this, QCoreApplication::translate("gaugix::MqttSettingsPage", "QoS"), 16, top + 4);
    ComboBoxQos = new QComboBox(this);
    ComboBoxQos->addItems({QStringLiteral("0"), QStringLiteral("1")});
    ComboBoxQos->setGeometry(100, top, 60, 24);
    CheckBoxReconnect = new QCheckBox(
        QCoreApplication::translate("gaugix::MqttSettingsPage", "Automatisch wieder verbinden"),
        this);
    CheckBoxReconnect->setGeometry(16, top + 34, 230, 24);

    (new ShapeWidget(this, kMqttLineColor))->setGeometry(257, 8, 1, kHeight - 16);
    addMqttLabel(this, QCoreApplication::translate("gaugix::MqttSettingsPage", "Empfangen"), 273,
                 12, 1);
    TableMap = new QTableWidget(0, 2, this);
    TableMap->setHorizontalHeaderLabels(
        {QCoreApplication::translate("gaugix::MqttSettingsPage", "Thema →"),
         QCoreApplication::translate("gaugix::MqttSettingsPage", "Kanal")});
    TableMap->verticalHeader()->hide();
    TableMap->verticalHeader()->setDefaultSectionSize(22);
    TableMap->setColumnWidth(0, 140);
    TableMap->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TableMap->horizontalHeader()->setStretchLastSection(true);
    TableMap->setGeometry(273, 40, 225, 140);
    addMqttLabel(this, QCoreApplication::translate("gaugix::MqttSettingsPage", "Befehle"), 273,
                 190);
    EditCommandTopic = addField(this, {340, 186, 158, 24});
    EditCommandTopic->setToolTip(QCoreApplication::translate(
        "gaugix::MqttSettingsPage", "Nachrichten dieses Themas sind Befehle "
                                    "wie #5F12,3;"));
    addMqttLabel(this, QCoreApplication::translate("gaugix::MqttSettingsPage", "Senden"), 273, 226,
                 1);
    addMqttLabel(this, QCoreApplication::translate("gaugix::MqttSettingsPage", "Thema"), 273, 256);
    EditSendTopic = addField(this, {340, 252, 158, 24});
    // Has to come after the tool tips are set, as it copies them; fill restores them from this
    // copy once a refusal has put its reason there.
    for (QLineEdit* topic : {EditCommandTopic, EditSendTopic})
        topic->setProperty(kOwnTip, topic->toolTip());

    for (QLineEdit* field : {EditHost, EditPort, EditClientId, EditUser, EditCaFile,
                             EditCommandTopic, EditSendTopic}) {
        // Finishing one field writes the texts of all seven, not just its own.
        connect(field, &QLineEdit::editingFinished, this, &MqttSettingsPage::WriteFields);
        // textEdited reports only the user's changes, so the setText calls in fill leave the flag
        // alone.
        connect(field, &QLineEdit::textEdited, this, [this] { m_typing = true; });
        // A field the user has left shows the start of a long text, as a filled one does.
        connect(field, &QLineEdit::editingFinished, field, [field] {
            // Enter also finishes editing but keeps the focus; the cursor then stays where the
            // user was typing.
            if (!field->hasFocus())
                field->setCursorPosition(0);
        });
    }
    // activated comes only from a user's choice, so setting the index in fill writes nothing back.
    // The index itself is the QoS value, 0 or 1.
    connect(ComboBoxQos, &QComboBox::activated, this, [this](int index) {
        if (m_port != nullptr) {
            m_port->SetQos(index);
            m_written();
        }
    });
    connect(CheckBoxReconnect, &QCheckBox::toggled, this, [this](bool on) {
        if (m_port != nullptr)
            m_port->SetAutoReconnect(on);
    });
    // Written once the editor has closed: changing rows while it commits upsets the view.
    connect(TableMap, &QTableWidget::itemChanged, this, [this] {
        // Changes made by the page itself are ignored, and a second cell change before the queued
        // call has run joins the first, so one write covers both.
        if (m_filling || m_rowsPending)
            return;
        m_rowsPending = true;
        QMetaObject::invokeMethod(this, &MqttSettingsPage::writePendingRows, Qt::QueuedConnection);
    });
    // With no port set yet, this just gives the table its one empty row.
    fillRows();
}

// The page does not own the port and keeps a bare pointer to it, so null has to be set before the
// port is destroyed.
void MqttSettingsPage::SetPort(TMqttPort* port) {
    m_port = port;
    fill();
}

void MqttSettingsPage::fill() {
    m_typing = false;
    if (m_port == nullptr)
        return;
    const std::pair<QLineEdit*, const std::string*> fields[] = {
        {EditHost, &m_port->Host()},           {EditPort, &m_port->BrokerPort()},
        {EditClientId, &m_port->ClientId()},   {EditUser, &m_port->User()},
        {EditCaFile, &m_port->CaFile()},       {EditCommandTopic, &m_port->CommandTopic()},
        {EditSendTopic, &m_port->SendTopic()},
    };
    for (const auto& [field, text] : fields) {
        field->setText(QString::fromStdString(*text));
        field->setCursorPosition(0); // the start, not the end setText leaves in view
        TEEEintrag::RefuseUnsaveable(field, *text);
    }
    for (QLineEdit* topic : {EditCommandTopic, EditSendTopic})
        topic->setToolTip(topic->property(kOwnTip).toString());
    ComboBoxQos->setCurrentIndex(m_port->Qos());
    // toggled also fires when code changes the box; without the blocker the value just read would
    // be sent back to the port.
    const QSignalBlocker quiet(CheckBoxReconnect);
    CheckBoxReconnect->setChecked(m_port->AutoReconnect());
    fillRows();
}

void MqttSettingsPage::fillRows() {
    // Drops a write that is still queued, because the rows it was meant for are cleared here.
    m_rowsPending = false;
    m_filling = true;
    TableMap->setRowCount(0);
    if (m_port != nullptr) {
        for (const MqttMapRow& row : ParseMqttMap(m_port->Map())) {
            const int r = TableMap->rowCount();
            TableMap->insertRow(r);
            TableMap->setItem(r, 0, new QTableWidgetItem(QString::fromStdString(row.Filter)));
            TableMap->setItem(r, 1, new QTableWidgetItem(QString::number(row.Channel)));
        }
    }
    keepEmptyLastRow();
    m_filling = false;
}

// Adds a row only when the table has none or its last row holds text. With no rows, last is -1 and
// the new row becomes row 0. The cells of an inserted row have no item yet, hence the null test.
void MqttSettingsPage::keepEmptyLastRow() {
    const int last = TableMap->rowCount() - 1;
    const auto filled = [this](int r) {
        for (int c = 0; c < 2; ++c)
            if (const QTableWidgetItem* item = TableMap->item(r, c);
                item != nullptr && !item->text().trimmed().isEmpty())
                return true;
        return false;
    };
    if (last < 0 || filled(last))
        TableMap->insertRow(last + 1);
}

// Reached from the event queue and from Commit; whichever comes first clears the flag, and the
// other then does nothing.
void MqttSettingsPage::writePendingRows() {
    if (m_rowsPending)
        writeRows();
}

// Rebuilds the whole map from the table instead of patching single rows. With "a/b" on 5, "x" on
// 1000 and an empty row, the map gets only the first: 1000 is above 999, so the second stays in
// the table on light red, and the empty one is skipped.
void MqttSettingsPage::writeRows() {
    m_rowsPending = false;
    m_filling = true;
    std::vector<MqttMapRow> rows;
    for (int r = 0; r < TableMap->rowCount(); ++r) {
        const QTableWidgetItem* topic = TableMap->item(r, 0);
        const QTableWidgetItem* channel = TableMap->item(r, 1);
        const QString topicText = topic != nullptr ? topic->text() : QString();
        const QString channelText = channel != nullptr ? channel->text() : QString();
        if (topicText.trimmed().isEmpty() && channelText.trimmed().isEmpty())
            continue;
        MqttMapRow row;
        const bool valid = rowValid(topicText, channelText, row);
        if (valid)
            rows.push_back(row);
        // A row that cannot be taken stays on light red until it is put right.
        const QBrush ground = valid ? QBrush() : QBrush(ToQColor(TEEEintrag::kRejectedColor));
        // A new background emits itemChanged as well; m_filling is still set here so that this
        // does not queue another write.
        for (int c = 0; c < 2; ++c)
            if (QTableWidgetItem* item = TableMap->item(r, c))
                item->setBackground(ground);
    }
    keepEmptyLastRow();
    m_filling = false;
    // Without a port the rows are still checked and coloured, but nothing is written.
    if (m_port == nullptr)
        return;
    m_port->SetMap(FormatMqttMap(rows));
    m_written();
}

// Each field is judged on its own: a refused text leaves the port's old value in place while the
// other fields are still written. The callback runs in either case.
void MqttSettingsPage::WriteFields() {
    m_typing = false;
    if (m_port == nullptr)
        return;
    TMqttPort* port = m_port;
    const auto write = [](QLineEdit* field, auto setter) {
        if (const std::string text = field->text().toStdString();
            !TEEEintrag::RefuseUnsaveable(field, text))
            setter(text);
    };
    write(EditHost, [port](const std::string& t) { port->SetHost(t); });
    write(EditPort, [port](const std::string& t) { port->SetBrokerPort(t); });
    write(EditClientId, [port](const std::string& t) { port->SetClientId(t); });
    write(EditUser, [port](const std::string& t) { port->SetUser(t); });
    write(EditCaFile, [port](const std::string& t) { port->SetCaFile(t); });
    // A topic the port would not take stays on light red, with the reason.
    const auto writeTopic = [&write](QLineEdit* field, auto setter) {
        // The topic check comes first; only a topic that passes it goes on to the check for texts
        // that cannot be saved.
        const std::string refusal = MqttTopicRefusal(field->text().toStdString());
        if (refusal.empty())
            write(field, setter);
        else
            TEEEintrag::ShowRefused(field, true, QString::fromStdString(refusal));
    };
    writeTopic(EditCommandTopic, [port](const std::string& t) { port->SetCommandTopic(t); });
    writeTopic(EditSendTopic, [port](const std::string& t) { port->SetSendTopic(t); });
    m_written();
}

// Leaves the port alone when neither flag is set. A row write brought forward here makes the
// queued one a no-op.
void MqttSettingsPage::Commit() {
    if (m_typing)
        WriteFields();
    writePendingRows();
}

} // namespace gaugix
