<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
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
</TS>
