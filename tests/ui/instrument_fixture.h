// A small world for instrument and property-panel tests: terminal, element lists,
// a canvas and the property panel side by side in one active window, the project
// file sets and the listings of the instrument kinds.
#pragma once

#include "elements/element_context.h"
#include "elements/element_list.h"
#include "elements/gx_element.h"
#include "instruments/instrument_kinds.h"
#include "project/file_load.h"
#include "project/font_record.h"
#include "properties/ee_eintrag.h"
#include "properties/property_dialogs.h"
#include "properties/property_editor.h"
#include "properties/property_form.h"
#include "protocol/terminal.h"
#include "text/number_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace gaugix::testing {

// The lines of a project file, each ended by CR LF as the program writes them.
inline std::string lines(std::initializer_list<const char*> texts) {
    std::string out;
    for (const char* text : texts)
        out += std::string(text) + "\r\n";
    return out;
}

class InstrumentFixture : public ::testing::Test {
protected:
    void SetUp() override {
        SetDecimalSeparator(',');
        SetDefaultFont(FontRecord{"DejaVu Sans", 9, 0, 0});
        m_window = std::make_unique<QWidget>();
        m_window->resize(1000, 600);
        auto* layout = new QHBoxLayout(m_window.get());
        canvas = new QWidget;
        canvas->setMinimumSize(560, 560);
        layout->addWidget(canvas);
        panel = new QWidget;
        panel->setFixedSize(TPropertyForm::kWidth, TPropertyForm::kHeight);
        layout->addWidget(panel, 0, Qt::AlignTop);

        context.Terminal = &terminal;
        context.Elements = &elements;
        context.Canvas = canvas;

        form = new TPropertyForm;
        form->PlaceInto(panel);
        TPropertyEditor::HidePanel();
        TPropertyEditor::SetFileLoad(&fileLoad);
        m_showMessage = TPropertyEditor::ShowMessage;
        TPropertyEditor::ShowMessage = [this](const QString& text) { messages.push_back(text); };
        RegisterInstrumentFileSets(fileLoad, context);
        InitInstrumentListings();

        m_window->show();
        m_window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    }

    void TearDown() override {
        elements.DestroyAll();
        delete form; // takes the listings with it and resets the editor
        m_window.reset();
        PropertyDialogs::UseStandardDialogs();
        TPropertyEditor::ShowMessage = m_showMessage;
        SetDecimalSeparator(',');
    }

    // The project text of the given instruments, written through their file sets.
    std::string Save(const std::vector<TGXElement*>& items) {
        std::vector<TFileLoad::SaveItem> saved;
        for (TGXElement* element : items)
            saved.push_back({element->FileSet, element});
        std::ostringstream out;
        fileLoad.WriteProject(out, saved);
        return out.str();
    }

    std::string SaveAll() { return Save(elements.Elements); }

    void Load(const std::string& text) {
        std::istringstream in(text);
        fileLoad.ReadProject(in);
    }

    TTerminal terminal;
    ElementList elements;
    ElementContext context;
    TFileLoad fileLoad;
    QWidget* canvas = nullptr;
    QWidget* panel = nullptr;
    TPropertyForm* form = nullptr;
    std::vector<QString> messages;

private:
    std::unique_ptr<QWidget> m_window;
    std::function<void(const QString&)> m_showMessage;
};

// Kind and captions of a property row, e.g. "TEEEZeichenUAuswahl Name|Zeigen"; with
// withChoices a list's choices too, as "Aus/Ein".
inline std::string describe(TEEEintrag* entry, bool withChoices = false) {
    std::string kind = entry->metaObject()->className();
    kind = kind.substr(kind.rfind(':') + 1);
    std::string captions;
    for (QObject* child : entry->children()) {
        QString text;
        if (auto* label = qobject_cast<QLabel*>(child))
            text = label->text();
        else if (auto* box = qobject_cast<QCheckBox*>(child))
            text = box->text();
        else if (auto* combo = qobject_cast<QComboBox*>(child); combo && withChoices)
            for (int i = 0; i < combo->count(); ++i)
                text += (i ? "/" : "") + combo->itemText(i);
        else
            continue;
        captions += (captions.empty() ? "" : "|") + text.toStdString();
    }
    return captions.empty() ? kind : kind + " " + captions;
}

// Every key's text of an instrument, the position left out (a copy lands at 0,0).
inline std::vector<std::string> keyTexts(const TGXElement& element) {
    std::vector<std::string> texts;
    for (const auto& entry : element.FileSet->Entries)
        if (entry->Key != "position")
            texts.push_back(entry->Key + " " + entry->FormatValue(element));
    return texts;
}

} // namespace gaugix::testing
