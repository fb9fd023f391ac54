<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>gaugix::CommandLine</name>
    <message>
        <source>Aufruf: %1 [Optionen] [Datei]</source>
        <translation>Usage: %1 [options] [file]</translation>
    </message>
    <message>
        <source>&quot;%1 --help&quot; zeigt alle Optionen.</source>
        <translation>&quot;%1 --help&quot; lists all options.</translation>
    </message>
    <message>
        <source>Zeigt diese Hilfe.</source>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <source>Zeigt die Version.</source>
        <translation>Shows the version.</translation>
    </message>
    <message>
        <source>Schreibt das Bild des Projekts in die PNG-Datei, ohne ein Fenster zu zeigen.</source>
        <translation>Writes the picture of the project to the PNG file without showing a window.</translation>
    </message>
    <message>
        <source>bild</source>
        <translation>image</translation>
    </message>
    <message>
        <source>Zeichnet ohne Fenster auf.</source>
        <translation>Records without a window.</translation>
    </message>
    <message>
        <source>Versucht es weiter, wenn eine Schnittstelle nicht verbindet.</source>
        <translation>Keeps trying when a port does not connect.</translation>
    </message>
    <message>
        <source>Sprache der Oberfläche: de oder en.</source>
        <translation>Language of the interface: de or en.</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Gaugix-Projekt (*.gaux), das nach dem Start geöffnet wird.</source>
        <translation>Gaugix project (*.gaux) to open after the start.</translation>
    </message>
    <message>
        <source>--language kennt nur de und en.</source>
        <translation>--language knows only de and en.</translation>
    </message>
    <message>
        <source>Nur eine Datei kann geöffnet werden.</source>
        <translation>Only one file can be opened.</translation>
    </message>
    <message>
        <source>--export-png braucht eine Projektdatei.</source>
        <translation>--export-png needs a project file.</translation>
    </message>
    <message>
        <source>--retry gilt nur mit --headless.</source>
        <translation>--retry works only with --headless.</translation>
    </message>
    <message>
        <source>--headless braucht eine Projektdatei.</source>
        <translation>--headless needs a project file.</translation>
    </message>
    <message>
        <source>--headless und --export-png gehen nicht zusammen.</source>
        <translation>--headless and --export-png do not go together.</translation>
    </message>
    <message>
        <source>Teilt das Dashboard mit Browsern.</source>
        <translation>Shares the dashboard with browsers.</translation>
    </message>
    <message>
        <source>[adresse:]port</source>
        <translation>[address:]port</translation>
    </message>
    <message>
        <source>Höchstens so viele Browser zugleich.</source>
        <translation>At most this many browsers at once.</translation>
    </message>
    <message>
        <source>anzahl</source>
        <translation>count</translation>
    </message>
    <message>
        <source>Verlangt den Zuschauerschlüssel auch auf 127.0.0.1.</source>
        <translation>Asks for the viewer key on 127.0.0.1 too.</translation>
    </message>
    <message>
        <source>Zertifikat (PEM) für HTTPS.</source>
        <translation>Certificate (PEM) for HTTPS.</translation>
    </message>
    <message>
        <source>datei</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Privater Schlüssel (PEM) für HTTPS.</source>
        <translation>Private key (PEM) for HTTPS.</translation>
    </message>
    <message>
        <source>

Gaugix zeigt die Werte von Geräten an einer seriellen Schnittstelle, über UDP, TCP oder MQTT.

Optionen:
  -h, --help     Zeigt diese Hilfe.
  -v, --version  Zeigt die Version.
  --export-png &lt;bild&gt;
                 Schreibt das Bild des Projekts in die PNG-Datei bild,
                 ohne ein Fenster zu zeigen.
  --headless     Öffnet das Projekt ohne Fenster (auch ohne Bildschirm),
                 verbindet alle Schnittstellen und zeichnet mit den
                 Dateischreibern auf, bis SIGINT oder SIGTERM kommt.
                 Rückgabewerte: 0 beendet, 1 Projekt nicht geöffnet,
                 3 Schnittstelle nicht verbunden, 4 Webserver nicht gestartet.
  --retry        Mit --headless: eine Schnittstelle, die nicht verbindet,
                 wird immer wieder versucht, statt mit 3 zu enden.
  --web [adresse:]port
                 Teilt das Dashboard mit Browsern unter http://adresse:port/
                 (ohne Adresse 127.0.0.1, nur dieser Rechner).
  --web-viewers &lt;anzahl&gt;
                 Höchstens so viele Browser zugleich (sonst 32).
  --web-key-required
                 Verlangt den Zuschauerschlüssel auch auf 127.0.0.1
                 (hinter einem Reverse-Proxy).
  --web-tls-cert &lt;datei&gt; --web-tls-key &lt;datei&gt;
                 HTTPS mit diesem Zertifikat und privaten Schlüssel (PEM).
  --language &lt;de|en&gt;
                 Sprache der Oberfläche (sonst die in &quot;Über Gaugix&quot;
                 gewählte, zu Beginn Deutsch).

Argumente:
  Datei          Gaugix-Projekt (*.gaux), das nach dem Start geöffnet wird.
</source>
        <translation>

Gaugix shows the values of devices on a serial port, over UDP, TCP or MQTT.

Options:
  -h, --help     Shows this help.
  -v, --version  Shows the version.
  --export-png &lt;image&gt;
                 Writes the picture of the project to the PNG file image
                 without showing a window.
  --headless     Opens the project without a window (also without a display),
                 connects all ports and records with the file recorders
                 until SIGINT or SIGTERM arrives.
                 Exit codes: 0 ended, 1 project not opened,
                 3 port not connected, 4 web server not started.
  --retry        With --headless: a port that does not connect is tried
                 again and again instead of ending with 3.
  --web [address:]port
                 Shares the dashboard with browsers at http://address:port/
                 (without an address 127.0.0.1, this computer only).
  --web-viewers &lt;count&gt;
                 At most this many browsers at once (otherwise 32).
  --web-key-required
                 Asks for the viewer key on 127.0.0.1 too
                 (behind a reverse proxy).
  --web-tls-cert &lt;file&gt; --web-tls-key &lt;file&gt;
                 HTTPS with this certificate and private key (PEM).
  --language &lt;de|en&gt;
                 Language of the interface (otherwise the one chosen in
                 &quot;About Gaugix&quot;, German at first).

Arguments:
  file           Gaugix project (*.gaux) to open after the start.
</translation>
    </message>
</context>
<context>
    <name>gaugix::ConnectionView</name>
    <message>
        <source>Verbinden...</source>
        <translation>Connecting...</translation>
    </message>
    <message>
        <source>Verbunden</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>Getrennt</source>
        <translation>Disconnected</translation>
    </message>
    <message>
        <source>Verbindung unterbrochen</source>
        <translation>Connection interrupted</translation>
    </message>
</context>
<context>
    <name>gaugix::DashboardImage</name>
    <message>
        <source>Fehler beim Speichern des Bildes %1: %2.</source>
        <translation>Error saving the image %1: %2.</translation>
    </message>
    <message>
        <source>%1 × %2 Pixel</source>
        <translation>%1 × %2 pixels</translation>
    </message>
    <message>
        <source>Das Bild kann nicht erzeugt werden</source>
        <translation>The image cannot be created</translation>
    </message>
    <message>
        <source>Das Bild ist mit %1 zu groß für PNG (höchstens %2 Pixel je Seite)</source>
        <translation>The image of %1 is too large for PNG (at most %2 pixels a side)</translation>
    </message>
    <message>
        <source>Das Bild (%1) kann nicht als PNG kodiert werden: %2</source>
        <translation>The image (%1) cannot be encoded as PNG: %2</translation>
    </message>
    <message>
        <source>Bild speichern unter</source>
        <translation>Save image as</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
</context>
<context>
    <name>gaugix::HeadlessRun</name>
    <message>
        <source>ein Signal</source>
        <translation>a signal</translation>
    </message>
    <message>
        <source>%1 erhalten: getrennt, Aufzeichnung beendet</source>
        <translation>%1 received: disconnected, recording ended</translation>
    </message>
    <message>
        <source>nicht lesbar: %1</source>
        <translation>not readable: %1</translation>
    </message>
    <message>
        <source>Die Datei existiert nicht</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>keine Gaugix-Projektdatei</source>
        <translation>not a Gaugix project file</translation>
    </message>
    <message>
        <source>keine Schnittstelle im Projekt, es gibt nichts aufzuzeichnen</source>
        <translation>no port in the project, nothing to record</translation>
    </message>
    <message>
        <source>keine Schnittstelle eingeschaltet, es gibt nichts aufzuzeichnen</source>
        <translation>no port switched on, nothing to record</translation>
    </message>
    <message>
        <source>nicht verbunden: %1</source>
        <translation>not connected: %1</translation>
    </message>
    <message>
        <source>unbekannter Grund</source>
        <translation>unknown reason</translation>
    </message>
    <message>
        <source>wieder verbunden: %1</source>
        <translation>connected again: %1</translation>
    </message>
    <message>
        <source>verbunden: %1</source>
        <translation>connected: %1</translation>
    </message>
    <message>
        <source>Verbindung verloren: %1</source>
        <translation>connection lost: %1</translation>
    </message>
    <message>
        <source>Verbindung unterbrochen</source>
        <translation>connection interrupted</translation>
    </message>
    <message>
        <source>getrennt: %1</source>
        <translation>disconnected: %1</translation>
    </message>
    <message>
        <source>frühere Aufzeichnung aufbewahrt als %1</source>
        <translation>earlier recording kept as %1</translation>
    </message>
</context>
<context>
    <name>gaugix::LanguageRestart</name>
    <message>
        <source>Gaugix startet neu…</source>
        <translation>Gaugix restarts…</translation>
    </message>
    <message>
        <source>Die neue Sprache gilt nach einem Neustart; das offene Projekt wird wieder geöffnet. Ohne Neustart gilt sie beim nächsten Start.</source>
        <translation>The new language applies after a restart; the open project is opened again. Without a restart it applies at the next start.</translation>
    </message>
    <message>
        <source>Jetzt neu starten</source>
        <translation>Restart now</translation>
    </message>
    <message>
        <source>Später</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Gaugix konnte nicht neu gestartet werden. Die neue Sprache gilt beim nächsten Start.</source>
        <translation>Gaugix could not be restarted. The new language applies at the next start.</translation>
    </message>
</context>
<context>
    <name>gaugix::Main</name>
    <message>
        <source>Dashboard geteilt unter %1</source>
        <translation>Dashboard shared at %1</translation>
    </message>
</context>
<context>
    <name>gaugix::MqttPasswordDialog</name>
    <message>
        <source>MQTT-Passwort</source>
        <translation>MQTT password</translation>
    </message>
    <message>
        <source>Passwort für %1:</source>
        <translation>Password for %1:</translation>
    </message>
</context>
<context>
    <name>gaugix::MqttSettingsPage</name>
    <message>
        <source>MQTT-Broker</source>
        <translation>MQTT broker</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Client-ID</source>
        <translation>Client ID</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>CA-Datei</source>
        <translation>CA file</translation>
    </message>
    <message>
        <source>ohne TLS</source>
        <translation>no TLS</translation>
    </message>
    <message>
        <source>Mit einer CA-Datei wird die Verbindung über TLS aufgebaut.</source>
        <translation>With a CA file the connection uses TLS.</translation>
    </message>
    <message>
        <source>Das Passwort wird beim Verbinden erfragt und nie gespeichert (oder GAUGIX_MQTT_PASSWORD).</source>
        <translation>The password is asked when connecting and never saved (or GAUGIX_MQTT_PASSWORD).</translation>
    </message>
    <message>
        <source>Automatisch wieder verbinden</source>
        <translation>Reconnect automatically</translation>
    </message>
    <message>
        <source>Empfangen</source>
        <translation>Receive</translation>
    </message>
    <message>
        <source>Thema →</source>
        <translation>Topic →</translation>
    </message>
    <message>
        <source>Kanal</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Befehle</source>
        <translation>Commands</translation>
    </message>
    <message>
        <source>Nachrichten dieses Themas sind Befehle wie #5F12,3;</source>
        <translation>Messages on this topic are commands such as #5F12.3;</translation>
    </message>
    <message>
        <source>Senden</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Thema</source>
        <translation>Topic</translation>
    </message>
    <message>
        <source>QoS</source>
        <translation>QoS</translation>
    </message>
</context>
<context>
    <name>gaugix::RecentProjectsMenu</name>
    <message>
        <source>Rechtsklick: %1</source>
        <translation>Right-click: %1</translation>
    </message>
    <message>
        <source>Zuletzt geöffnet</source>
        <translation>Recent projects</translation>
    </message>
    <message>
        <source>(keine)</source>
        <translation>(none)</translation>
    </message>
</context>
<context>
    <name>gaugix::ShownFileError</name>
    <message>
        <source>Keine gewöhnliche Datei (ein Gerät, eine Pipe oder ein Ordner)</source>
        <translation>Not a plain file (a device, a pipe or a folder)</translation>
    </message>
    <message>
        <source>Kein Speicherplatz mehr auf dem Datenträger</source>
        <translation>No space left on the disk</translation>
    </message>
    <message>
        <source>Das Speicherkontingent ist erschöpft</source>
        <translation>The disk quota is used up</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß</source>
        <translation>The file is too large</translation>
    </message>
    <message>
        <source>Keine Berechtigung</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt</source>
        <translation>The disk is read-only</translation>
    </message>
    <message>
        <source>Der Ordner existiert nicht</source>
        <translation>The folder does not exist</translation>
    </message>
    <message>
        <source>Ein Teil des Pfades ist kein Ordner</source>
        <translation>Part of the path is not a folder</translation>
    </message>
    <message>
        <source>Das ist ein Ordner</source>
        <translation>That is a folder</translation>
    </message>
    <message>
        <source>Der Name ist zu lang</source>
        <translation>The name is too long</translation>
    </message>
    <message>
        <source>Zu viele offene Dateien</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>Ein-/Ausgabefehler des Datenträgers</source>
        <translation>Input/output error of the disk</translation>
    </message>
    <message>
        <source>Systemfehler %1 (%2)</source>
        <translation>System error %1 (%2)</translation>
    </message>
</context>
<context>
    <name>gaugix::StartUp</name>
    <message>
        <source>Ausführen</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Konsole</source>
        <translation>Console</translation>
    </message>
    <message>
        <source>Schnittstelle</source>
        <translation>Ports</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
</context>
<context>
    <name>gaugix::TChannelTable</name>
    <message>
        <source>Verwendete Eingangskanäle</source>
        <translation>Input channels used</translation>
    </message>
    <message>
        <source>Verwendete Ausgangskanäle</source>
        <translation>Output channels used</translation>
    </message>
</context>
<context>
    <name>gaugix::TFileHandling</name>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Gaugix Projekt (*.gaux)</source>
        <translation>Gaugix project (*.gaux)</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Datei.</source>
        <translation>Error opening the file.</translation>
    </message>
    <message>
        <source>Fehler beim Speichern: Datei kann nicht geöffnet werden.</source>
        <translation>Error saving: the file cannot be opened.</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Datei: Das Projekt hat mehr als %1 Instrumente.</source>
        <translation>Error opening the file: the project has more than %1 instruments.</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Datei: Das Projekt hat mehr als %1 Schnittstellen.</source>
        <translation>Error opening the file: the project has more than %1 ports.</translation>
    </message>
    <message>
        <source>Einstellungen aus der Projektdatei nicht übernommen:
%1</source>
        <translation>Settings from the project file not taken:
%1</translation>
    </message>
    <message>
        <source>Die Datei %1 gibt es nicht mehr. Sie wurde aus der Liste „Zuletzt geöffnet“ entfernt.</source>
        <translation>The file %1 no longer exists. It was removed from the “Recent projects” list.</translation>
    </message>
    <message>
        <source>Änderungen speichern?</source>
        <translation>Save changes?</translation>
    </message>
</context>
<context>
    <name>gaugix::TFormAbout</name>
    <message>
        <source>Version: V0.38

Gaugix zeigt die Werte von Geräten an, die über serielle Schnittstellen oder UDP-Verbindungen kurze Befehle wie &quot;#5F12,3;&quot; senden. Die Instrumente werden frei auf der Arbeitsfläche angeordnet und lesen ihre Werte aus den Kanälen 0 bis 999; Eingabeinstrumente senden Befehle derselben Form zurück.

Projekte mit ihren Schnittstellen werden als .gaux-Dateien gespeichert.</source>
        <translation>Version: V0.38

Gaugix shows the values of devices that send short commands such as &quot;#5F12.3;&quot; over serial ports or UDP connections. The instruments are placed freely on the canvas and read their values from the channels 0 to 999; input instruments send commands of the same form back.

Projects with their ports are saved as .gaux files.</translation>
    </message>
    <message>
        <source>Über Gaugix</source>
        <translation>About Gaugix</translation>
    </message>
    <message>
        <source>Gaugix V0.38 (Vorversion)</source>
        <translation>Gaugix V0.38 (preview)</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>gaugix::TInterfaceSheet</name>
    <message>
        <source>Aktiv</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Eine Schnittstelle ohne Haken wird beim Verbinden übergangen; die übrigen werden verbunden.</source>
        <translation>A port without the tick is skipped when connecting; the others are connected.</translation>
    </message>
    <message>
        <source>Serielle Schnittstelle</source>
        <translation>Serial port</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <source>Datenbit</source>
        <translation>Data bits</translation>
    </message>
    <message>
        <source>Parität</source>
        <translation>Parity</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Gerade</source>
        <translation>Even</translation>
    </message>
    <message>
        <source>Ungerade</source>
        <translation>Odd</translation>
    </message>
    <message>
        <source>Markierung</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>Leerzeichen</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Stoppbit</source>
        <translation>Stop bits</translation>
    </message>
    <message>
        <source>Automatisch wieder verbinden</source>
        <translation>Reconnect automatically</translation>
    </message>
    <message>
        <source>Verfügbare Schnittstellen</source>
        <translation>Available ports</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>UDP Socket</source>
        <translation>UDP socket</translation>
    </message>
    <message>
        <source>Eigene Adresse</source>
        <translation>This computer</translation>
    </message>
    <message>
        <source>Gegenstelle</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>IP-Adresse</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>Keine Schnittstellen verfügbar</source>
        <translation>No ports available</translation>
    </message>
</context>
<context>
    <name>gaugix::TMainForm</name>
    <message>
        <source>Neues Projekt (Strg+N)</source>
        <translation>New project (Ctrl+N)</translation>
    </message>
    <message>
        <source>Projekt öffnen (Strg+O)</source>
        <translation>Open project (Ctrl+O)</translation>
    </message>
    <message>
        <source>Projekt speichern unter (Strg+Umschalt+S)</source>
        <translation>Save project as (Ctrl+Shift+S)</translation>
    </message>
    <message>
        <source>Projekt speichern (Strg+S)</source>
        <translation>Save project (Ctrl+S)</translation>
    </message>
    <message>
        <source>Getrennt</source>
        <translation>Disconnected</translation>
    </message>
    <message>
        <source>Über Gaugix</source>
        <translation>About Gaugix</translation>
    </message>
</context>
<context>
    <name>gaugix::TMqttPortBox</name>
    <message>
        <source>MQTT-Verbindung</source>
        <translation>MQTT connection</translation>
    </message>
    <message>
        <source>Thema</source>
        <translation>topic</translation>
    </message>
    <message>
        <source>Themen</source>
        <translation>topics</translation>
    </message>
</context>
<context>
    <name>gaugix::TPortBox</name>
    <message>
        <source>Serielle Schnittstelle</source>
        <translation>Serial port</translation>
    </message>
    <message>
        <source>IP/UDP Socket</source>
        <translation>IP/UDP socket</translation>
    </message>
    <message>
        <source>TCP-Verbindung</source>
        <translation>TCP connection</translation>
    </message>
</context>
<context>
    <name>gaugix::TTerminalSheet</name>
    <message>
        <source>Gefilterte Befehle</source>
        <translation>Filtered commands</translation>
    </message>
    <message>
        <source>verarbeitet</source>
        <translation>handled</translation>
    </message>
</context>
<context>
    <name>gaugix::TcpSettingsPage</name>
    <message>
        <source>TCP-Verbindung</source>
        <translation>TCP connection</translation>
    </message>
    <message>
        <source>Gerät (Rechnername oder IP-Adresse)</source>
        <translation>Device (host name or IP address)</translation>
    </message>
    <message>
        <source>Automatisch wieder verbinden</source>
        <translation>Reconnect automatically</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
</context>
<context>
    <name>gaugix::ToolPages</name>
    <message>
        <source>Schnittstelle</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Verbinden</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Trennen</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>Instrumente</source>
        <translation>Instruments</translation>
    </message>
    <message>
        <source>Werte löschen</source>
        <translation>Clear values</translation>
    </message>
    <message>
        <source>Manuelle Befehle</source>
        <translation>Manual commands</translation>
    </message>
    <message>
        <source>Eingang</source>
        <translation>In</translation>
    </message>
    <message>
        <source>Ausgang</source>
        <translation>Out</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Kompilierstatus</source>
        <translation>Compile state</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Instrumente Hinzufügen</source>
        <translation>Add instruments</translation>
    </message>
    <message>
        <source>+ Analoganzeige</source>
        <translation>+ Gauge</translation>
    </message>
    <message>
        <source>+ Zeitdiagramm</source>
        <translation>+ Time chart</translation>
    </message>
    <message>
        <source>+ Fernanzeige</source>
        <translation>+ Text display</translation>
    </message>
    <message>
        <source>+ Taster</source>
        <translation>+ Push button</translation>
    </message>
    <message>
        <source>+ LED</source>
        <translation>+ LED</translation>
    </message>
    <message>
        <source>+ Dateischreiber</source>
        <translation>+ File recorder</translation>
    </message>
    <message>
        <source>+ XY-Diagramm</source>
        <translation>+ XY chart</translation>
    </message>
    <message>
        <source>+ Digitalanzeige</source>
        <translation>+ Numeric display</translation>
    </message>
    <message>
        <source>+ Mehrfachzeitdia</source>
        <translation>+ 4-curve chart</translation>
    </message>
    <message>
        <source>+ Zeichenausgabe</source>
        <translation>+ Text sender</translation>
    </message>
    <message>
        <source>+ Schalter</source>
        <translation>+ Switches</translation>
    </message>
    <message>
        <source>+ Bildanzeige</source>
        <translation>+ Picture</translation>
    </message>
    <message>
        <source>+ Spektrum</source>
        <translation>+ Spectrum</translation>
    </message>
    <message>
        <source>+ Tabellenschreiber</source>
        <translation>+ Table recorder</translation>
    </message>
    <message>
        <source>Hilfsmittel</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Kanalliste</source>
        <translation>Channel list</translation>
    </message>
    <message>
        <source>Aktion</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Anzeige Löschen</source>
        <translation>Clear view</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Konsole aktiv</source>
        <translation>Console on</translation>
    </message>
    <message>
        <source>Wenn aktiviert, zeigt die Konsole alle Werte und Zeichenketten an, die über Kanal 0 eingehen. Kanal 0 ist reserviert für die Konsole.</source>
        <translation>When on, the console shows every value and text arriving on channel 0. Channel 0 is reserved for the console.</translation>
    </message>
    <message>
        <source>Zeilenumbrüche werden mit &quot;\n&quot; erzeugt.</source>
        <translation>Line breaks are made with &quot;\n&quot;.</translation>
    </message>
    <message>
        <source>Bsp: &quot;#0F12,3;&quot; (=&quot;12,3&quot;) oder &quot;#0SEins\n;&quot; (=&quot;Eins&quot; mit Umbruch)</source>
        <translation>E.g. &quot;#0F12.3;&quot; (=&quot;12.3&quot;) or &quot;#0SOne\n;&quot; (=&quot;One&quot; and a line break)</translation>
    </message>
    <message>
        <source>Terminal aktiv</source>
        <translation>Terminal on</translation>
    </message>
    <message>
        <source>Wenn aktiviert, zeigt das Terminal alle eingehenden Zeichen jener Schnittstelle an, welche in der Schnittstellenliste an erster Stelle steht.</source>
        <translation>When on, the terminal shows every character arriving at the first port in the port list.</translation>
    </message>
    <message>
        <source>Gültige Befehle werden im rechten Fenster aufgelistet.</source>
        <translation>Valid commands are listed on the right.</translation>
    </message>
    <message>
        <source>Das &apos;x&apos; zeigt an, dass der Befehl an ein Instrument weitergeleitet wurde.</source>
        <translation>The &apos;x&apos; shows that the command reached an instrument.</translation>
    </message>
    <message>
        <source>Schnittstelle Hinzufügen</source>
        <translation>Add port</translation>
    </message>
    <message>
        <source>Serielle</source>
        <translation>Serial</translation>
    </message>
    <message>
        <source>UDP-Verbindung</source>
        <translation>UDP connection</translation>
    </message>
    <message>
        <source>TCP-Verbindung</source>
        <translation>TCP connection</translation>
    </message>
    <message>
        <source>MQTT-Verbindung</source>
        <translation>MQTT connection</translation>
    </message>
    <message>
        <source>Es können mehrere Schnittstellen eingerichtet werden. Diese müssen allerdings auch verfügbar sein, sonst wird keine der Verbindungen aufgebaut. Inaktive werden übergangen.</source>
        <translation>Several ports can be set up. All of them must be available, or none is connected. Inactive ones are skipped.</translation>
    </message>
    <message>
        <source>Im Browser teilen…</source>
        <translation>Share in browser…</translation>
    </message>
</context>
<context>
    <name>gaugix::WindowTitle</name>
    <message>
        <source>Unbenannt</source>
        <translation>Untitled</translation>
    </message>
</context>
</TS>
