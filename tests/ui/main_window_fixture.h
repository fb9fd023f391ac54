// The whole main window after the start-up routine, on the offscreen platform, with
// its file dialogs and message boxes answered by the test.
#pragma once

#include "elements/fonts.h"
#include "elements/gx_element.h"
#include "elements/shape_widget.h"
#include "project/font_record.h"
#include "properties/property_editor.h"
#include "text/number_text.h"
#include "udp/udp_port.h"
#include "ui/app_context.h"
#include "ui/main_form.h"
#include "ui/pages/tab_bar.h"
#include "ui/ports/connection_view.h"
#include "ui/project/file_handling.h"
#include "ui/startup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTest>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace gaugix::testing {

// Processes events until the condition holds or five seconds have passed.
inline bool WaitUntil(const std::function<bool()>& condition, int limitMs = 5000) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > limitMs)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QTest::qWait(1);
    }
    return true;
}

// A file's bytes; empty when it cannot be read.
inline QByteArray ReadFileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A UDP port number that was free a moment ago on 127.0.0.1.
inline quint16 FreeUdpPort() {
    QUdpSocket probe;
    probe.bind(QHostAddress::LocalHost, 0);
    return probe.localPort();
}

class MainWindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        SetDecimalSeparator(',');
        SetDefaultFont(FontRecord{"DejaVu Sans", 9, 0, 0});
        m_panelMessage = TPropertyEditor::ShowMessage;
        TPropertyEditor::ShowMessage = [this](const QString& text) { messages.push_back(text); };

        context = std::make_unique<AppContext>();
        form = std::make_unique<TMainForm>(*context);
        DialogHooks hooks;
        hooks.OpenFileName = [this](QWidget*, const FileDialogSetup& setup) {
            dialogs.push_back(setup);
            return openAnswer;
        };
        hooks.SaveFileName = [this](QWidget*, const FileDialogSetup& setup) {
            dialogs.push_back(setup);
            return saveAnswer;
        };
        hooks.Message = [this](QWidget*, const QString& text) { messages.push_back(text); };
        hooks.AskSave = [this](QWidget*, const QString& text) {
            questions.push_back(text);
            return saveChoice;
        };
        StartUp::Run(*form, *context, hooks);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        sampleCount = Elements().size();
    }

    void TearDown() override {
        form.reset();
        context.reset();
        TPropertyEditor::ShowMessage = m_panelMessage;
    }

    // Replaces the project's ports by one UDP port on 127.0.0.1 talking to peerPort.
    TUDPPort* UseUdpPortTo(quint16 peerPort) {
        context->Ports.RemoveAll();
        auto* port = new TUDPPort(context->Ports, context->PortEnv); // the list owns it
        port->SetLocalIp("127.0.0.1");
        port->SetLocalPort(std::to_string(FreeUdpPort()));
        port->SetClientIp("127.0.0.1");
        port->SetClientPort(std::to_string(peerPort));
        return port;
    }

    void SelectPage(int page) { form->TabBar->SetActive(page); }
    int Page() const { return form->TabBar->ActiveIndex; }
    TTerminal& Terminal() { return context->Terminal; }
    std::vector<TGXElement*>& Elements() { return context->Elements.Elements; }
    // The first instrument of a kind: the sample dashboard has one of each it shows.
    TGXElement* Sample(int kind) {
        for (TGXElement* element : Elements())
            if (element->Kind == kind)
                return element;
        return nullptr;
    }

    std::unique_ptr<AppContext> context;
    std::size_t sampleCount = 0; // instruments on the canvas right after start-up
    std::unique_ptr<TMainForm> form;
    QString openAnswer; // what the open dialog returns; empty cancels
    QString saveAnswer;
    std::vector<FileDialogSetup> dialogs;
    QStringList messages;
    // "Änderungen speichern?": every question asked, and the answer it gets.
    QStringList questions;
    SaveChoice saveChoice = SaveChoice::Discard;

private:
    std::function<void(const QString&)> m_panelMessage;
};

} // namespace gaugix::testing
