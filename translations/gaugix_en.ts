<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>gaugix::ChartExportMenu</name>
    <message>
        <source>Werte speichern unter</source>
        <translation>Save values as</translation>
    </message>
    <message>
        <source>CSV-Datei (*.csv)</source>
        <translation>CSV file (*.csv)</translation>
    </message>
    <message>
        <source>Fehler beim Speichern der Werte %1: %2.</source>
        <translation>Error saving the values %1: %2.</translation>
    </message>
    <message>
        <source>Werte werden gespeichert…</source>
        <translation>Saving values…</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Die Werte wurden beim Speichern gelöscht; %1 wurde nicht geschrieben.</source>
        <translation>The values were cleared while saving; %1 was not written.</translation>
    </message>
    <message>
        <source>Bild speichern unter</source>
        <translation>Save image as</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Fehler beim Speichern des Bildes %1: %2.</source>
        <translation>Error saving the image %1: %2.</translation>
    </message>
    <message>
        <source>Werte speichern…</source>
        <translation>Save values…</translation>
    </message>
    <message>
        <source>Bild speichern…</source>
        <translation>Save image…</translation>
    </message>
    <message>
        <source>Bild kopieren</source>
        <translation>Copy image</translation>
    </message>
</context>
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
    <name>gaugix::CompileMessage</name>
    <message>
        <source>Unbekanntes Zeichen „%1“</source>
        <translation>Unknown character “%1”</translation>
    </message>
    <message>
        <source>Zahl zu groß</source>
        <translation>Number too large</translation>
    </message>
    <message>
        <source>Zweiter Dezimalpunkt</source>
        <translation>Second decimal point</translation>
    </message>
    <message>
        <source>Kanalnummer fehlt</source>
        <translation>Channel number missing</translation>
    </message>
    <message>
        <source>Kanal über 999</source>
        <translation>Channel above 999</translation>
    </message>
    <message>
        <source>Text ohne schließendes Hochkomma</source>
        <translation>Text without closing quote</translation>
    </message>
    <message>
        <source>Wert fehlt</source>
        <translation>Value missing</translation>
    </message>
    <message>
        <source>Klammer fehlt</source>
        <translation>Bracket missing</translation>
    </message>
    <message>
        <source>Zahl, Kanal oder Klammer erwartet statt „%1“</source>
        <translation>Number, channel or bracket expected instead of “%1”</translation>
    </message>
    <message>
        <source>Rechenzeichen erwartet vor „%1“</source>
        <translation>Operator expected before “%1”</translation>
    </message>
    <message>
        <source>Rechenzeichen erwartet statt „%1“</source>
        <translation>Operator expected instead of “%1”</translation>
    </message>
    <message>
        <source>„)“ erwartet statt „%1“</source>
        <translation>“)” expected instead of “%1”</translation>
    </message>
    <message>
        <source>„(“ fehlt</source>
        <translation>“(” missing</translation>
    </message>
    <message>
        <source>„;“ oder „)“ erwartet statt „%1“</source>
        <translation>“;” or “)” expected instead of “%1”</translation>
    </message>
    <message>
        <source>Falsche Anzahl Werte für „%1“</source>
        <translation>Wrong number of values for “%1”</translation>
    </message>
    <message>
        <source>Zu tief verschachtelt</source>
        <translation>Nested too deeply</translation>
    </message>
    <message>
        <source>Nur ein Kanal wie #5 erlaubt, nicht „%1“</source>
        <translation>Only one channel such as #5 allowed, not “%1”</translation>
    </message>
    <message>
        <source>%1 nach Zeichen %2</source>
        <translation>%1 after character %2</translation>
    </message>
    <message>
        <source>%1 bei Zeichen %2</source>
        <translation>%1 at character %2</translation>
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
    <name>gaugix::FileErrorMessage</name>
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
    <name>gaugix::GuideWindow</name>
    <message>
        <source>Gaugix – Handbuch</source>
        <translation>Gaugix – User&apos;s guide</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Vor</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Inhalt</source>
        <translation>Contents</translation>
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
    <name>gaugix::PortReasons</name>
    <message>
        <source>Schnittstelle belegt</source>
        <translation>Port busy</translation>
    </message>
    <message>
        <source>Zugriff verweigert (den Benutzer in die Gruppe dialout aufnehmen und neu anmelden)</source>
        <translation>Access denied (add the user to the dialout group and log in again)</translation>
    </message>
    <message>
        <source>Zugriff verweigert</source>
        <translation>Access denied</translation>
    </message>
    <message>
        <source>Gerät nicht gefunden</source>
        <translation>Device not found</translation>
    </message>
    <message>
        <source>Einstellungen werden nicht unterstützt</source>
        <translation>Settings not supported</translation>
    </message>
    <message>
        <source>Öffnen fehlgeschlagen</source>
        <translation>Opening failed</translation>
    </message>
    <message>
        <source>Öffnen fehlgeschlagen (%1)</source>
        <translation>Opening failed (%1)</translation>
    </message>
    <message>
        <source>Verbindung zum Gerät verloren</source>
        <translation>Connection to the device lost</translation>
    </message>
    <message>
        <source>anderes Gerät unter diesem Namen, warte auf das verlorene</source>
        <translation>another device under this name, waiting for the lost one</translation>
    </message>
    <message>
        <source>Port belegt</source>
        <translation>Port in use</translation>
    </message>
    <message>
        <source>Adresse gehört nicht zu diesem Rechner</source>
        <translation>Address does not belong to this computer</translation>
    </message>
    <message>
        <source>Netzwerk nicht erreichbar</source>
        <translation>Network unreachable</translation>
    </message>
    <message>
        <source>Binden fehlgeschlagen</source>
        <translation>Binding failed</translation>
    </message>
    <message>
        <source>Verbinden fehlgeschlagen</source>
        <translation>Connecting failed</translation>
    </message>
    <message>
        <source>Binden fehlgeschlagen (%1)</source>
        <translation>Binding failed (%1)</translation>
    </message>
    <message>
        <source>Verbinden fehlgeschlagen (%1)</source>
        <translation>Connecting failed (%1)</translation>
    </message>
    <message>
        <source>keine gültige IP-Adresse</source>
        <translation>not a valid IP address</translation>
    </message>
    <message>
        <source>keine gültige Portnummer</source>
        <translation>not a valid port number</translation>
    </message>
    <message>
        <source>Verbindung abgelehnt (kein Server an diesem Port)</source>
        <translation>Connection refused (no server on this port)</translation>
    </message>
    <message>
        <source>Verbindung vom Gerät beendet</source>
        <translation>Connection closed by the device</translation>
    </message>
    <message>
        <source>Rechner nicht gefunden</source>
        <translation>Host not found</translation>
    </message>
    <message>
        <source>Verbindung fehlgeschlagen</source>
        <translation>Connection failed</translation>
    </message>
    <message>
        <source>Verbindung fehlgeschlagen (%1)</source>
        <translation>Connection failed (%1)</translation>
    </message>
    <message>
        <source>keine Antwort nach %1</source>
        <translation>no answer after %1</translation>
    </message>
    <message>
        <source>kein Rechnername</source>
        <translation>no host name</translation>
    </message>
    <message>
        <source>Client-ID abgelehnt</source>
        <translation>Client ID refused</translation>
    </message>
    <message>
        <source>Anmeldung abgelehnt</source>
        <translation>Login refused</translation>
    </message>
    <message>
        <source>Broker lehnt die Verbindung ab</source>
        <translation>Broker refuses the connection</translation>
    </message>
    <message>
        <source>Client-ID ungültig</source>
        <translation>Client ID not valid</translation>
    </message>
    <message>
        <source>CA-Datei nicht lesbar: %1</source>
        <translation>CA file not readable: %1</translation>
    </message>
    <message>
        <source>Broker antwortet nicht</source>
        <translation>Broker does not answer</translation>
    </message>
    <message>
        <source>Broker nicht erreichbar</source>
        <translation>Broker unreachable</translation>
    </message>
    <message>
        <source>Rechner unbekannt</source>
        <translation>Unknown host</translation>
    </message>
    <message>
        <source>Verbindung zum Broker verloren</source>
        <translation>Connection to the broker lost</translation>
    </message>
    <message>
        <source>Senden fehlgeschlagen, keine Verbindung zum Broker</source>
        <translation>Sending failed, no connection to the broker</translation>
    </message>
    <message>
        <source>Senden fehlgeschlagen, das Sendethema ist ungültig</source>
        <translation>Sending failed, the send topic is invalid</translation>
    </message>
    <message>
        <source>Senden fehlgeschlagen, die Nachricht ist zu groß</source>
        <translation>Sending failed, the message is too large</translation>
    </message>
    <message>
        <source>Senden fehlgeschlagen, kein Speicher</source>
        <translation>Sending failed, out of memory</translation>
    </message>
    <message>
        <source>Senden fehlgeschlagen (Fehler %1)</source>
        <translation>Sending failed (error %1)</translation>
    </message>
    <message>
        <source>Befehlsthema „%1“ nicht übernommen: %2</source>
        <translation>Command topic “%1” not taken: %2</translation>
    </message>
    <message>
        <source>Sendethema „%1“ nicht übernommen: %2</source>
        <translation>Send topic “%1” not taken: %2</translation>
    </message>
    <message>
        <source>kein Passwort angegeben</source>
        <translation>no password given</translation>
    </message>
    <message>
        <source>%1, neuer Versuch läuft</source>
        <translation>%1, trying again</translation>
    </message>
    <message>
        <source>Nachricht auf „%1“ zu lang für einen Befehl (höchstens %2 Zeichen), nicht gelesen</source>
        <translation>Message on “%1” too long for a command (at most %2 characters), not read</translation>
    </message>
    <message>
        <source>+ und # sind hier nicht erlaubt: es muss genau ein Thema sein (Platzhalter nur in der Tabelle „Thema → Kanal“)</source>
        <translation>+ and # are not allowed here: it must be exactly one topic (wildcards only in the “Topic → Channel” table)</translation>
    </message>
</context>
<context>
    <name>gaugix::Properties</name>
    <message>
        <source>Aufzeichnung in gleicher Weise wie Zeitdiagramm, jedoch mit vier Kurven, die sich aus der jeweiligen Formel bestimmen. Die Aufzeichnung erfolgt in Intervallen definiert in &quot;Abtastperiode&quot; (in Sekunden).<byte value="xd"/>
Bsp: Eingang &quot;#5&quot; führt mit Befehl &quot;#5F12,3;&quot; zur Aufzeichnung von &quot;12,3&quot;</source>
        <translation>Records like the time chart, but four curves, each computed by its own expression. Samples are taken at the interval set in &quot;Sample period&quot; (in seconds).<byte value="xd"/>
E.g.: Input &quot;#5&quot; with the command &quot;#5F12.3;&quot; records &quot;12.3&quot;</translation>
    </message>
    <message>
        <source>Mehrfach-Zeitdiagramm</source>
        <translation>Four-curve chart</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Zeigen</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Eingang Kanal %1</source>
        <translation>Input %1</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Abtastperiode/Sek</source>
        <translation>Sample period/s</translation>
    </message>
    <message>
        <source>Zeitskala X</source>
        <translation>Time axis X</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Werteskala Y</source>
        <translation>Value axis Y</translation>
    </message>
    <message>
        <source>Skalenteilung</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Zeit X</source>
        <translation>Time X</translation>
    </message>
    <message>
        <source>Wert Y</source>
        <translation>Value Y</translation>
    </message>
    <message>
        <source>Hintergrundfarbe</source>
        <translation>Background colour</translation>
    </message>
    <message>
        <source>Kurvenhintergrund</source>
        <translation>Plot background</translation>
    </message>
    <message>
        <source>Farbe Messkurve %1</source>
        <translation>Curve colour %1</translation>
    </message>
    <message>
        <source>Zeigt das Frequenzspektrum der Zahlenwerte (&quot;F&quot;), die sich aus der in Eingang definierten Berechnungsvorschrift bestimmen. Abgetastet wird in Intervallen definiert in &quot;Abtastperiode&quot; (in Sekunden); berechnet wird aus den letzten &quot;Punktzahl&quot; Werten (eine Zweierpotenz von 64 bis 65536), Frequenzen von 0 Hz bis zur halben Abtastrate. Angezeigt wird die höchste Spitze oberhalb des Gleichanteils.<byte value="xd"/>
Bsp: Eingang &quot;#5&quot;, Abtastperiode 0,01 und ein Sinus von 12,5 Hz auf Kanal 5 ergibt die Spitze bei 12,5 Hz</source>
        <translation>Shows the frequency spectrum of the numbers (&quot;F&quot;) computed by the expression in Input. Samples are taken at the interval set in &quot;Sample period&quot; (in seconds); the spectrum is computed from the last &quot;Points&quot; values (a power of two from 64 to 65536), for frequencies from 0 Hz to half the sample rate. The highest peak above the DC component is shown.<byte value="xd"/>
E.g.: Input &quot;#5&quot;, sample period 0.01 and a 12.5 Hz sine on channel 5 give the peak at 12.5 Hz</translation>
    </message>
    <message>
        <source>Spektrum</source>
        <translation>Spectrum</translation>
    </message>
    <message>
        <source>Eingang</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Punktzahl</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Fenster</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>Betrag</source>
        <translation>Magnitude</translation>
    </message>
    <message>
        <source>Mittelung/Spektren</source>
        <translation>Averaging/spectra</translation>
    </message>
    <message>
        <source>Farbe Spektrum</source>
        <translation>Spectrum colour</translation>
    </message>
    <message>
        <source>Zeichnet Zahlenwerte (&quot;F&quot;) auf, die sich aus der in Eingang definierten Berechnungsvorschrift bestimmen. Die Aufzeichnung erfolgt in Intervallen definiert in &quot;Abtastperiode&quot; (in Sekunden) aus dem internen Speicher, es ist keine Aktualisierung über den Eingang in gleichem Maße erforderlich.<byte value="xd"/>
Bsp: Eingang &quot;#5&quot; führt mit Befehl &quot;#5F12,3;&quot; zur Aufzeichnung von &quot;12,3&quot;</source>
        <translation>Records the numbers (&quot;F&quot;) computed by the expression in Input. Samples are taken from the internal memory at the interval set in &quot;Sample period&quot; (in seconds), so the input need not be updated at the same rate.<byte value="xd"/>
E.g.: Input &quot;#5&quot; with the command &quot;#5F12.3;&quot; records &quot;12.3&quot;</translation>
    </message>
    <message>
        <source>Zeitdiagramm</source>
        <translation>Time chart</translation>
    </message>
    <message>
        <source>Farbe Messkurve</source>
        <translation>Curve colour</translation>
    </message>
    <message>
        <source>Zeichnet bis zu vier Kurven, deren Punkte sich aus den Berechnungsvorschriften in &quot;Eingang X&quot; und &quot;Eingang Y&quot; bestimmen. Beide werden gemeinsam in Intervallen definiert in &quot;Abtastperiode&quot; (in Sekunden) abgetastet. Gezeigt werden die letzten &quot;Spurlänge&quot; Punkte (1 bis 1000000) als Linie, Punkte oder beides, wahlweise mit dem Alter verblassend. Die Skalen sind fest oder folgen mit &quot;Automatisch&quot; den gezeigten Punkten.<byte value="xd"/>
Bsp: Eingang X1 &quot;#5&quot;, Eingang Y1 &quot;#6&quot;, ein Kosinus auf Kanal 5 und ein Sinus auf Kanal 6 ergeben einen Kreis</source>
        <translation>Draws up to four curves whose points are computed by the expressions in &quot;Input X&quot; and &quot;Input Y&quot;. Both are sampled together at the interval set in &quot;Sample period&quot; (in seconds). The last &quot;Trail&quot; points (1 to 1000000) are shown as a line, points or both, optionally fading with age. The scales are fixed or, with &quot;Automatic&quot;, follow the points shown.<byte value="xd"/>
E.g.: Input X1 &quot;#5&quot;, Input Y1 &quot;#6&quot;, a cosine on channel 5 and a sine on channel 6 draw a circle</translation>
    </message>
    <message>
        <source>XY-Diagramm</source>
        <translation>XY chart</translation>
    </message>
    <message>
        <source>Eingang X%1</source>
        <translation>Input X%1</translation>
    </message>
    <message>
        <source>Eingang Y%1</source>
        <translation>Input Y%1</translation>
    </message>
    <message>
        <source>Spurlänge/Punkte</source>
        <translation>Trail/points</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Drawing</translation>
    </message>
    <message>
        <source>Alter</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>Verblassen</source>
        <translation>Fade</translation>
    </message>
    <message>
        <source>Skala X</source>
        <translation>Scale X</translation>
    </message>
    <message>
        <source>Skala Y</source>
        <translation>Scale Y</translation>
    </message>
    <message>
        <source>Skalen</source>
        <translation>Scales</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Farbe Kurve %1</source>
        <translation>Curve colour %1</translation>
    </message>
    <message>
        <source>Zeigt Zahlenwert, der sich aus der in Eingang definierten Berechnungsvorschrift bestimmt, auf einer Analogskala an. Eingangswerte müssen als Zahlenwert (&quot;F&quot;) formatiert sein <byte value="xd"/>
Bsp: Eingang &quot;#5&quot; führt mit Befehl &quot;#5F12;&quot; zur Darstellung des Wertes &quot;12&quot; auf der Skala.</source>
        <translation>Shows the number computed by the expression in Input on an analog scale. Input values must be sent as numbers (&quot;F&quot;).<byte value="xd"/>
E.g.: Input &quot;#5&quot; with the command &quot;#5F12;&quot; shows the value &quot;12&quot; on the scale.</translation>
    </message>
    <message>
        <source>Analoganzeige horizontal</source>
        <translation>Horizontal gauge</translation>
    </message>
    <message>
        <source>Skalenbeschriftung</source>
        <translation>Scale labels</translation>
    </message>
    <message>
        <source>Nachkommastellen</source>
        <translation>Decimals</translation>
    </message>
    <message>
        <source>Skalenbereich</source>
        <translation>Scale range</translation>
    </message>
    <message>
        <source>Teilung</source>
        <translation>Divisions</translation>
    </message>
    <message>
        <source>Feinteilung</source>
        <translation>Subdivisions</translation>
    </message>
    <message>
        <source>Skalenstärke</source>
        <translation>Tick width</translation>
    </message>
    <message>
        <source>Fein</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Zeigerfarbe</source>
        <translation>Needle colour</translation>
    </message>
    <message>
        <source>Skalenfarbe</source>
        <translation>Scale colour</translation>
    </message>
    <message>
        <source>Skalenhintergrund</source>
        <translation>Scale background</translation>
    </message>
    <message>
        <source>Einzelne LED. Die Anzahl der Leuchtfarben kann bis maximal 10 Farben eingestellt werden. Jeder Farbe ist ein Index zugeordnet (0;1;2;3...) über welchen sie über den Eingang angewählt werden kann. Ein Eingangswert von 0 zeigt die Nachtfarbe, ein Wert von 1 die Leuchtfarbe 1 usw.. Zwischenwerte werden aufgerundet. Die Anzeige wird direkt übernommen und sollte daher nicht übertrieben oft aktualisiert werden.</source>
        <translation>A single LED. Up to 10 light colours can be set. Each colour has an index (0;1;2;3...) by which the input selects it. An input value of 0 shows the off colour, a value of 1 light colour 1 and so on. Values in between are rounded up. The LED changes at once, so it should not be updated needlessly often.</translation>
    </message>
    <message>
        <source>LED-Anzeige</source>
        <translation>LED</translation>
    </message>
    <message>
        <source>Anzahl Farben</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>Nachtfarbe (=0)</source>
        <translation>Off colour (=0)</translation>
    </message>
    <message>
        <source>Leuchtfarbe (=%1)</source>
        <translation>Light colour (=%1)</translation>
    </message>
    <message>
        <source>Schriftart</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Zeigt Zahlenwert numerisch an, der sich aus der in Eingang definierten Berechnungsvorschrift bestimmt. Eingangswerte müssen als Zahlenwert (&quot;F&quot;) formatiert sein <byte value="xd"/>
Bsp: Eingang &quot;#5+1&quot; führt mit Befehl &quot;#5F12,3;&quot; zur Anzeige &quot;13,3&quot;</source>
        <translation>Shows in digits the number computed by the expression in Input. Input values must be sent as numbers (&quot;F&quot;).<byte value="xd"/>
E.g.: Input &quot;#5+1&quot; with the command &quot;#5F12.3;&quot; shows &quot;13.3&quot;</translation>
    </message>
    <message>
        <source>Numerische Digitalanzeige</source>
        <translation>Numeric display</translation>
    </message>
    <message>
        <source>Feste Kommastellen</source>
        <translation>Fixed decimals</translation>
    </message>
    <message>
        <source>Zeigt Zeichenfolge (&quot;S&quot;) an, die über den in Signaleingang definierten Kanal eingeht.<byte value="xd"/>
Bsp: Mit Eingang &quot;#5&quot; erscheint die Anzeige &quot;Eins&quot; beim Befehl &quot;#5SEins;&quot;</source>
        <translation>Shows the text (&quot;S&quot;) arriving on the channel set in &quot;Input channel&quot;.<byte value="xd"/>
E.g.: With input &quot;#5&quot; the command &quot;#5SOne;&quot; shows &quot;One&quot;</translation>
    </message>
    <message>
        <source>Fernanzeige</source>
        <translation>Text display</translation>
    </message>
    <message>
        <source>Sendet beim Drücken des Tasters den Wert 1 als Zahlenwert (&quot;F&quot;). Im Modus &quot;Ein-Aus-Signal&quot; wird beim Durchdrücken des Tasters der Wert 1 und beim Loslassen der Wert 0 gesendet.<byte value="xd"/>
Bsp: Mit Ausgang &quot;#5&quot; erzeugt ein Drücken den Befehl &quot;#5F1;&quot;</source>
        <translation>Sends the value 1 as a number (&quot;F&quot;) when the button is pressed. With &quot;On/off signal&quot; it sends 1 when the button goes down and 0 when it is released.<byte value="xd"/>
E.g.: With output &quot;#5&quot; a press sends the command &quot;#5F1;&quot;</translation>
    </message>
    <message>
        <source>Taster</source>
        <translation>Push button</translation>
    </message>
    <message>
        <source>Ein-Aus-Signal</source>
        <translation>On/off signal</translation>
    </message>
    <message>
        <source>Sendet beliebige im Textfeld eingegebene Zeichenfolge an den in Signalausgang angegebenen Kanal.<byte value="xd"/>
Bsp: Zeichenfolge &quot;Test12&quot; und Ausgang &quot;#5&quot; resultiert in Ausgabe &quot;#5STest12;&quot;</source>
        <translation>Sends any text typed into the text field to the channel set in &quot;Output&quot;.<byte value="xd"/>
E.g.: The text &quot;Test12&quot; and output &quot;#5&quot; send &quot;#5STest12;&quot;</translation>
    </message>
    <message>
        <source>Zeichenausgabe</source>
        <translation>Text sender</translation>
    </message>
    <message>
        <source>Farbe Schriftfeld</source>
        <translation>Text field colour</translation>
    </message>
    <message>
        <source>Schalterleiste mit 1 bis 10 Schaltelementen. Es sind drei unterschiedliche Modi möglich:<byte value="xd"/>1. Im XOR-Modus ist immer nur ein Schalter gedrückt, wird ein anderer Schalter gedrückt, löst sich automatisch der zuvor gedrückte. In diesem Modus wird der Index (0..9) als Wert an die Schnittstelle geschickt. Zum Beispiel mit #5 als Ausgang ergibt sich der Befehl #5F2; wenn der dritte Schalter von links (bzw. oben) gedrückt wurde.<byte value="xd"/>2. Im Modus &quot;Schaltleiste&quot; können auch mehrere Schalter gleichzeitig gedrückt sein. Beim Drücken wird die Schalternummer gefolgt vom Zustand (0 oder 1) gesendet. Bei Drücken des dritten Schalters ergibt sich #5F20;, wenn er zuvor schon gedrückt war, ansonsten #5F21; (ist nun gedrückt).<byte value="xd"/>3. Beim Modus DIP-Schalter können ebenfalls mehrere Schalter gleichzeitig gedrückt sein. Der Schalterindex wird binär interpretiert (2 hoch Index) und bei Druck einer Taste gesendet. Bei gedrückten Tasten 0 und 2 ergibt sich der Wert 5 (=1+4) für den Ausgang (z.B. #5F5;).</source>
        <translation>A switch bar with 1 to 10 switches, in one of three modes:<byte value="xd"/>1. In XOR mode only one switch is down at a time; pressing another switch releases the one pressed before. In this mode the index (0..9) is sent to the port as the value. For example, with #5 as output, pressing the third switch from the left (or top) sends the command #5F2;.<byte value="xd"/>2. In &quot;Switch array&quot; mode several switches can be down at once. A press sends the switch number followed by its state (0 or 1). Pressing the third switch sends #5F20; if it was down before, otherwise #5F21; (now down).<byte value="xd"/>3. In &quot;DIP switches&quot; mode several switches can be down at once as well. The switch indices count as bits (2 to the power of the index), and their sum is sent on every press. With switches 0 and 2 down the output gets the value 5 (=1+4) (e.g. #5F5;).</translation>
    </message>
    <message>
        <source>Schalterleiste</source>
        <translation>Switch bar</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Schaltflächen</source>
        <translation>Switches</translation>
    </message>
    <message>
        <source>Beschriftung (=%1)</source>
        <translation>Caption (=%1)</translation>
    </message>
    <message>
        <source>Bildanzeige für die Formate PNG, BMP und JPG. Es können bis zu 10 Bilder hinterlegt werden. Jedem Bild ist ein Index zugeordnet über welchen es über den Eingang angewählt werden kann. Ein Eingangswert von 0 blendet das Instrument aus, ein Wert von 1 zeigt Bild 1 usw.. Zwischenwerte werden aufgerundet.<byte value="xd"/>Das Instrument ist genauso zur statischen Anzeige eines Bildes geeignet. Der Eingang bleibt in diesem Fall frei.</source>
        <translation>Picture display for PNG, BMP and JPG files. Up to 10 pictures can be stored. Each picture has an index by which the input selects it. An input value of 0 hides the instrument, a value of 1 shows picture 1 and so on. Values in between are rounded up.<byte value="xd"/>The instrument can just as well show one fixed picture; the input then stays empty.</translation>
    </message>
    <message>
        <source>Bilddatei (=%1)</source>
        <translation>Picture file (=%1)</translation>
    </message>
    <message>
        <source>Bildanzeige</source>
        <translation>Picture display</translation>
    </message>
    <message>
        <source>Bildmodus</source>
        <translation>Picture mode</translation>
    </message>
    <message>
        <source>Anzahl Bilder</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>Anfangswert</source>
        <translation>Initial value</translation>
    </message>
    <message>
        <source>Schreibt eingehende numerische Werte in Datei. Optional können die Werte durchnummeriert werden und/oder mit einem Zeitstempel (in Sekunden) versehen werden. Nach dem Öffnen des Projekts und nach &quot;Werte zurücksetzen&quot; wird die Datei überschrieben. Ansonsten werden bei mehrmaligem Verbinden die Werte jeweils angehängt.<byte value="xd"/>Die Option &quot;csv-kompatibel&quot; ermöglicht eine Spaltentrennung beim Öffnen der Datei mit Tabellenkalkulationen.</source>
        <translation>Writes incoming numbers to a file, optionally numbered and/or with a time stamp (in seconds). After opening the project and after &quot;Clear values&quot; the file is overwritten; otherwise every new connection appends its values.<byte value="xd"/>The option &quot;CSV compatible&quot; separates the columns when the file is opened in a spreadsheet.</translation>
    </message>
    <message>
        <source>Dateirekorder</source>
        <translation>File recorder</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>Nummerierung</source>
        <translation>Numbering</translation>
    </message>
    <message>
        <source>Aufzeichnen</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Zeitstempel</source>
        <translation>Time stamp</translation>
    </message>
    <message>
        <source>Dateiformat</source>
        <translation>File format</translation>
    </message>
    <message>
        <source>csv-kompatibel</source>
        <translation>CSV compatible</translation>
    </message>
    <message>
        <source>Schreibt die Werte mehrerer Eingänge als Spalten einer Tabelle in eine Datei, eine Zeile je Messung, unter einer Kopfzeile mit den Spaltennamen. Je Zeile unter &quot;Spalten&quot; steht eine Spalte als &quot;Name = Ausdruck&quot;, bis zu 32 Spalten. Eine Zeile wird geschrieben, sobald ein Eingang einen Wert erhält (mit den aktuellen Werten der übrigen), oder im Takt der &quot;Abtastperiode&quot; (in Sekunden). Optional mit laufender Nummer, Zeitstempel in Sekunden und Datum und Uhrzeit (ISO 8601). Nach dem Öffnen des Projekts und nach &quot;Werte löschen&quot; wird die Datei überschrieben, sonst wird angehängt.<byte value="xd"/>Bsp: &quot;Druck = #5&quot; und &quot;Temperatur = #6/10&quot; ergeben zwei Spalten.</source>
        <translation>Writes the values of several inputs to a file as the columns of a table, one line per measurement, below a heading with the column names. Each line under &quot;Columns&quot; is one column as &quot;Name = Expression&quot;, up to 32 columns. A line is written whenever an input receives a value (with the current values of the others), or every &quot;Sample period&quot; (in seconds). Optionally with a running number, a time stamp in seconds and the date and time (ISO 8601). After opening the project and after &quot;Clear values&quot; the file is overwritten, otherwise appended to.<byte value="xd"/>E.g.: &quot;Pressure = #5&quot; and &quot;Temperature = #6/10&quot; make two columns.</translation>
    </message>
    <message>
        <source>Tabellenschreiber</source>
        <translation>Table recorder</translation>
    </message>
    <message>
        <source>Spalten (Name = Ausdruck)</source>
        <translation>Columns (Name = Expression)</translation>
    </message>
    <message>
        <source>Zeile schreiben</source>
        <translation>Write line</translation>
    </message>
    <message>
        <source>Datum/Uhrzeit</source>
        <translation>Date/time</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>X =</source>
        <translation>X =</translation>
    </message>
    <message>
        <source>Y =</source>
        <translation>Y =</translation>
    </message>
    <message>
        <source>Abmaße</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Rahmenfarbe</source>
        <translation>Frame colour</translation>
    </message>
    <message>
        <source>Rahmenbreite</source>
        <translation>Frame width</translation>
    </message>
    <message>
        <source>Bilddatei auswählen</source>
        <translation>Choose picture file</translation>
    </message>
    <message>
        <source>Bildformate (*.png *.bmp *.jpg *.jpeg)</source>
        <translation>Image formats (*.png *.bmp *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Signalausgang</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Signaleingang</source>
        <translation>Input channel</translation>
    </message>
</context>
<context>
    <name>gaugix::PropertyChoices</name>
    <message>
        <source>Rechteck</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Hann</source>
        <translation>Hann</translation>
    </message>
    <message>
        <source>Hamming</source>
        <translation>Hamming</translation>
    </message>
    <message>
        <source>Blackman</source>
        <translation>Blackman</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>Linie</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Punkte</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Beides</source>
        <translation>Both</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>XOR - Radioleiste</source>
        <translation>XOR - radio bar</translation>
    </message>
    <message>
        <source>Schalterleiste</source>
        <translation>Switch array</translation>
    </message>
    <message>
        <source>DIP-Schalter</source>
        <translation>DIP switches</translation>
    </message>
    <message>
        <source>Einpassen</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>Strecken</source>
        <translation>Stretch</translation>
    </message>
    <message>
        <source>Feste Breite</source>
        <translation>Fixed width</translation>
    </message>
    <message>
        <source>Feste Höhe</source>
        <translation>Fixed height</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Original size</translation>
    </message>
    <message>
        <source>bei jedem Wert</source>
        <translation>on every value</translation>
    </message>
    <message>
        <source>im Takt der Abtastperiode</source>
        <translation>every sample period</translation>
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
    <name>gaugix::RefusalReasons</name>
    <message>
        <source>Nicht übernommen: Diesen Wert nimmt das Instrument nicht an.</source>
        <translation>Not taken: the instrument does not take this value.</translation>
    </message>
    <message>
        <source>Nicht übernommen: Das Feld ist leer, hier gehört eine Zahl hin.</source>
        <translation>Not taken: the field is empty; a number belongs here.</translation>
    </message>
    <message>
        <source>Nicht übernommen: Erlaubt sind nur die Ziffern 0 bis 9, ohne Vorzeichen und ohne Leerzeichen.</source>
        <translation>Not taken: only the digits 0 to 9 are allowed, without sign or blanks.</translation>
    </message>
    <message>
        <source>Nicht übernommen: Die Zahl ist zu groß (höchstens 2147483647).</source>
        <translation>Not taken: the number is too large (at most 2147483647).</translation>
    </message>
    <message>
        <source>Nicht übernommen: Das ist keine Zahl. Erlaubt sind zum Beispiel 12,5 oder -3 oder 1,5E-3.</source>
        <translation>Not taken: that is not a number. Allowed are, for example, 12.5 or -3 or 1.5E-3.</translation>
    </message>
    <message>
        <source>Nicht übernommen: Eine Farbe ist eine Zahl oder &quot;$&quot; mit bis zu acht Hexadezimalziffern, zum Beispiel $000000FF für Rot.</source>
        <translation>Not taken: a colour is a number or &quot;$&quot; with up to eight hex digits, for example $000000FF for red.</translation>
    </message>
    <message>
        <source>Nicht übernommen: Anführungszeichen (&quot;) und Zeilenumbrüche kann die Projektdatei nicht speichern.</source>
        <translation>Not taken: the project file cannot store double quotes (&quot;) and line breaks.</translation>
    </message>
    <message>
        <source>Nicht übernommen: Erlaubt sind Werte bis %1.</source>
        <translation>Not taken: values up to %1 are allowed.</translation>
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
    <name>gaugix::TEditPanel</name>
    <message>
        <source>Links</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Horizontal zentriert</source>
        <translation>Centre horizontally</translation>
    </message>
    <message>
        <source>Vertikal zentriert</source>
        <translation>Centre vertically</translation>
    </message>
    <message>
        <source>Gleiche Breite</source>
        <translation>Same width</translation>
    </message>
    <message>
        <source>Gleiche Höhe</source>
        <translation>Same height</translation>
    </message>
    <message>
        <source>Horizontal verteilen</source>
        <translation>Distribute horizontally</translation>
    </message>
    <message>
        <source>Vertikal verteilen</source>
        <translation>Distribute vertically</translation>
    </message>
    <message>
        <source>Nach Vorne</source>
        <translation>Bring to front</translation>
    </message>
    <message>
        <source>Nach Hinten</source>
        <translation>Send to back</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Ausrichten</source>
        <translation>Align</translation>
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
    <name>gaugix::TGXRemoteLabel</name>
    <message>
        <source>leer</source>
        <translation>empty</translation>
    </message>
</context>
<context>
    <name>gaugix::TGXSpectrum</name>
    <message>
        <source>Spitze: – (%1 von %2 Werten)</source>
        <translation>Peak: – (%1 of %2 values)</translation>
    </message>
    <message>
        <source>Spitze: %1 Hz  %2</source>
        <translation>Peak: %1 Hz  %2</translation>
    </message>
</context>
<context>
    <name>gaugix::TGXTableRec</name>
    <message>
        <source>(%1 Spalte)</source>
        <translation>(%1 column)</translation>
    </message>
    <message>
        <source>(%1 Spalten)</source>
        <translation>(%1 columns)</translation>
    </message>
    <message>
        <source>Nicht übernommen: Mindestens eine Spalte.</source>
        <translation>Not taken: at least one column.</translation>
    </message>
    <message>
        <source>Nicht übernommen: Höchstens 32 Spalten.</source>
        <translation>Not taken: at most 32 columns.</translation>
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
    <name>gaugix::TRecorderElement</name>
    <message>
        <source>Die Datei %1 kann nicht geöffnet werden: %2.</source>
        <translation>The file %1 cannot be opened: %2.</translation>
    </message>
    <message>
        <source>In die Datei %1 kann nicht geschrieben werden: %2. Es fehlen Werte; was danach kam, steht in der Datei nach einer Zeile &quot;---&quot;.</source>
        <translation>The file %1 cannot be written: %2. Values are missing; what came after is in the file after a &quot;---&quot; line.</translation>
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
    <name>gaugix::WebAddress</name>
    <message>
        <source>&quot;%1&quot; ist keine Portnummer (1 bis 65535).</source>
        <translation>&quot;%1&quot; is not a port number (1 to 65535).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine IP-Adresse.</source>
        <translation>&quot;%1&quot; is not an IP address.</translation>
    </message>
</context>
<context>
    <name>gaugix::WebServer</name>
    <message>
        <source>Schlüssel fehlt oder ist falsch.</source>
        <translation>Key missing or wrong.</translation>
    </message>
    <message>
        <source>Nicht erlaubt.</source>
        <translation>Not allowed.</translation>
    </message>
    <message>
        <source>Nicht gefunden.</source>
        <translation>Not found.</translation>
    </message>
    <message>
        <source>Methode nicht erlaubt.</source>
        <translation>Method not allowed.</translation>
    </message>
    <message>
        <source>Zu viele falsche Schlüssel. Später wieder versuchen.</source>
        <translation>Too many wrong keys. Try again later.</translation>
    </message>
    <message>
        <source>Zu viele Zuschauer.</source>
        <translation>Too many viewers.</translation>
    </message>
    <message>
        <source>Das Zertifikat %1 ist nicht lesbar.</source>
        <translation>The certificate %1 is not readable.</translation>
    </message>
    <message>
        <source>Der private Schlüssel %1 ist nicht lesbar.</source>
        <translation>The private key %1 is not readable.</translation>
    </message>
    <message>
        <source>%1 enthält kein Zertifikat (PEM).</source>
        <translation>%1 contains no certificate (PEM).</translation>
    </message>
    <message>
        <source>%1 enthält keinen privaten Schlüssel (PEM, RSA oder EC, ohne Passwort).</source>
        <translation>%1 contains no private key (PEM, RSA or EC, without password).</translation>
    </message>
    <message>
        <source>Ohne Zuschauerschlüssel wird nur auf 127.0.0.1 geteilt.</source>
        <translation>Without a viewer key, sharing is on 127.0.0.1 only.</translation>
    </message>
    <message>
        <source>Der Webserver kann nicht auf %1 Port %2 hören: %3</source>
        <translation>The web server cannot listen on %1 port %2: %3</translation>
    </message>
    <message>
        <source>Nur Ansicht: zum Bedienen fehlt der Steuerschlüssel.</source>
        <translation>View only: controlling needs the control key.</translation>
    </message>
</context>
<context>
    <name>gaugix::WebShare</name>
    <message>
        <source>de</source>
        <comment>the page&apos;s language code (HTML lang)</comment>
        <translation>en</translation>
    </message>
    <message>
        <source>Geräte verbunden</source>
        <translation>Devices connected</translation>
    </message>
    <message>
        <source>Geräte nicht verbunden</source>
        <translation>Devices not connected</translation>
    </message>
    <message>
        <source>Nur Ansicht</source>
        <translation>View only</translation>
    </message>
    <message>
        <source>Bedienen erlaubt</source>
        <translation>Control allowed</translation>
    </message>
    <message>
        <source>Verbindung zu Gaugix verloren. Neuer Versuch läuft …</source>
        <translation>Connection to Gaugix lost. Trying again …</translation>
    </message>
    <message>
        <source>Text senden:</source>
        <translation>Send text:</translation>
    </message>
</context>
<context>
    <name>gaugix::WebShareDialog</name>
    <message>
        <source>Dashboard im Browser teilen</source>
        <translation>Share dashboard in browser</translation>
    </message>
    <message>
        <source>127.0.0.1: nur dieser Rechner. 0.0.0.0: alle Netze, mit Zuschauerschlüssel.</source>
        <translation>127.0.0.1: this computer only. 0.0.0.0: all networks, with viewer key.</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>leer: HTTP ohne Verschlüsselung</source>
        <translation>empty: HTTP without encryption</translation>
    </message>
    <message>
        <source>Zertifikat (PEM)</source>
        <translation>Certificate (PEM)</translation>
    </message>
    <message>
        <source>Privater Schlüssel (PEM)</source>
        <translation>Private key (PEM)</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Zustand</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Zuschauerschlüssel</source>
        <translation>Viewer key</translation>
    </message>
    <message>
        <source>Steuerschlüssel</source>
        <translation>Control key</translation>
    </message>
    <message>
        <source>Link zum Bedienen</source>
        <translation>Control link</translation>
    </message>
    <message>
        <source>Mit dem Steuerschlüssel kann ein Browser Taster, Schalter und Textsender bedienen. Nur weitergeben, wem das zusteht.</source>
        <translation>With the control key a browser can operate push buttons, switches and text senders. Give it only to those meant to.</translation>
    </message>
    <message>
        <source>Nicht geteilt</source>
        <translation>Not shared</translation>
    </message>
    <message>
        <source>Geteilt, %1 Zuschauer</source>
        <translation>Shared, viewers: %1</translation>
    </message>
</context>
<context>
    <name>gaugix::WebSharing</name>
    <message>
        <source>Dashboard im Browser geteilt, %1 Zuschauer</source>
        <translation>Dashboard shared in browser, viewers: %1</translation>
    </message>
    <message>
        <source>Im Browser teilen…</source>
        <translation>Share in browser…</translation>
    </message>
    <message>
        <source>Geteilt (%1)</source>
        <translation>Shared (%1)</translation>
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
