<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>ChartExport</name>
    <message>
        <source>Sternkarte  %1  %2 Uhr  Mitte: %3</source>
        <translation>Sternkarte  %1  %2  Centre: %3</translation>
    </message>
    <message>
        <source>  Örter für das Jahr %1</source>
        <translation>  Places for the year %1</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Örter für das Jahr</source>
        <translation>Places for the year</translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht gespeichert werden. %2</source>
        <translation>The file “%1” could not be saved. %2</translation>
    </message>
    <message>
        <source>Für das Bild von %1×%2 Bildpunkten reicht der Arbeitsspeicher nicht.</source>
        <translation>There is not enough memory for a picture of %1×%2 pixels.</translation>
    </message>
    <message>
        <source>Das Bild ließ sich nicht als PNG verpacken.</source>
        <translation>The picture could not be encoded as PNG.</translation>
    </message>
    <message>
        <source>Die SVG-Grafik ließ sich nicht anlegen.</source>
        <translation>The SVG drawing could not be created.</translation>
    </message>
    <message>
        <source>Die SVG-Grafik ließ sich nicht fertigstellen.</source>
        <translation>The SVG drawing could not be finished.</translation>
    </message>
    <message>
        <source>Das PDF-Dokument ließ sich nicht anlegen.</source>
        <translation>The PDF document could not be created.</translation>
    </message>
    <message>
        <source>Das PDF-Dokument ließ sich nicht fertigstellen.</source>
        <translation>The PDF document could not be finished.</translation>
    </message>
    <message>
        <source>Das Format ist unbekannt: der Name muss auf .png, .svg oder .pdf enden.</source>
        <translation>Unknown format: the name must end in .png, .svg or .pdf.</translation>
    </message>
    <message>
        <source>Bild zu groß: %1×%2 Bildpunkte; ein PNG darf höchstens %3 Millionen Bildpunkte haben, z. B. 10000×10000.</source>
        <translation>Picture too large: %1×%2 pixels; a PNG may have at most %3 million pixels, e.g. 10000×10000.</translation>
    </message>
    <message>
        <source>Der Arbeitsspeicher reicht nicht.</source>
        <translation>There is not enough memory.</translation>
    </message>
</context>
<context>
    <name>ChartFrame</name>
    <message>
        <source>Äquinoktium %1,0</source>
        <translation>Equinox %1.0</translation>
    </message>
    <message>
        <source>Ort des Datums: </source>
        <translation>Place of date: </translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Sternkarte</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>Start und Stop der Animation</source>
        <translation>Start and stop the animation</translation>
    </message>
    <message>
        <source>Zeitlauf umkehren</source>
        <translation>Reverse time</translation>
    </message>
    <message>
        <source>Geschwindigkeit erhöhen</source>
        <translation>Increase speed</translation>
    </message>
    <message>
        <source>Geschwindigkeit ändern</source>
        <translation>Change speed</translation>
    </message>
    <message>
        <source>Geschwindigkeit verringern</source>
        <translation>Decrease speed</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Abbildung speichern</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Abbildung kopieren</source>
        <translation>Copy picture</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Abbildung drucken</source>
        <translation>Print picture</translation>
    </message>
    <message>
        <source>Ausschnitt verkleinern</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Ausschnitt vergrößern</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>nach links</source>
        <translation>left</translation>
    </message>
    <message>
        <source>Karte nach links bewegen</source>
        <translation>Move the chart left</translation>
    </message>
    <message>
        <source>nach rechts</source>
        <translation>right</translation>
    </message>
    <message>
        <source>Karte nach rechts bewegen</source>
        <translation>Move the chart right</translation>
    </message>
    <message>
        <source>nach unten</source>
        <translation>down</translation>
    </message>
    <message>
        <source>Karte nach unten bewegen</source>
        <translation>Move the chart down</translation>
    </message>
    <message>
        <source>nach oben</source>
        <translation>up</translation>
    </message>
    <message>
        <source>Karte nach oben bewegen</source>
        <translation>Move the chart up</translation>
    </message>
    <message>
        <source>Startansicht</source>
        <translation>Start view</translation>
    </message>
    <message>
        <source>Zenit in die Mitte</source>
        <translation>Zenith to the centre</translation>
    </message>
    <message>
        <source>Zenit folgen</source>
        <translation>Follow the zenith</translation>
    </message>
    <message>
        <source>Planetenliste</source>
        <translation>Planet list</translation>
    </message>
    <message>
        <source>Planeten</source>
        <translation>Planets</translation>
    </message>
    <message>
        <source>Ekliptik</source>
        <translation>Ecliptic</translation>
    </message>
    <message>
        <source>farbige Sterne</source>
        <translation>coloured stars</translation>
    </message>
    <message>
        <source>Sternnamen</source>
        <translation>Star names</translation>
    </message>
    <message>
        <source>Sternbezeichnung</source>
        <translation>Star designation</translation>
    </message>
    <message>
        <source>Sterninformationen anzeigen</source>
        <translation>Show star information</translation>
    </message>
    <message>
        <source>Sternbildnamen</source>
        <translation>Constellation names</translation>
    </message>
    <message>
        <source>Sternbildlinien</source>
        <translation>Constellation lines</translation>
    </message>
    <message>
        <source>Sternbildgrenzen</source>
        <translation>Constellation boundaries</translation>
    </message>
    <message>
        <source>Frühlingspunkt</source>
        <translation>Vernal equinox</translation>
    </message>
    <message>
        <source>Tierkreiszeichen</source>
        <translation>Signs of the zodiac</translation>
    </message>
    <message>
        <source>Milchstraße</source>
        <translation>Milky Way</translation>
    </message>
    <message>
        <source>Koordinatennetz</source>
        <translation>Coordinate grid</translation>
    </message>
    <message>
        <source>schwächere Sterne</source>
        <translation>fainter stars</translation>
    </message>
    <message>
        <source>hellere Sterne</source>
        <translation>brighter stars</translation>
    </message>
    <message>
        <source>Sterne größer zeichnen</source>
        <translation>Draw stars larger</translation>
    </message>
    <message>
        <source>Sterne kleiner zeichnen</source>
        <translation>Draw stars smaller</translation>
    </message>
    <message>
        <source>Karte folgt dem Zeiger</source>
        <translation>Chart follows the pointer</translation>
    </message>
    <message>
        <source>Feine Darstellung</source>
        <translation>Fine drawing</translation>
    </message>
    <message>
        <source>Nachtmodus</source>
        <translation>Night mode</translation>
    </message>
    <message>
        <source>Beobachtungsort …</source>
        <translation>Observing site …</translation>
    </message>
    <message>
        <source>Weltzeit aus Zeitzone</source>
        <translation>Universal time from time zone</translation>
    </message>
    <message>
        <source>Horizont</source>
        <translation>Horizon</translation>
    </message>
    <message>
        <source>Tastenkürzel</source>
        <translation>Keyboard shortcuts</translation>
    </message>
    <message>
        <source>Über Sternkarte</source>
        <translation>About Sternkarte</translation>
    </message>
    <message>
        <source>Start und Stop der Jahresanimation</source>
        <translation>Start and stop the year animation</translation>
    </message>
    <message>
        <source>Mausrad</source>
        <translation>Mouse wheel</translation>
    </message>
    <message>
        <source>Ausschnitt verkleinern / vergrößern</source>
        <translation>Zoom in / out</translation>
    </message>
    <message>
        <source>Ziehen mit der Maus</source>
        <translation>Dragging with the mouse</translation>
    </message>
    <message>
        <source>Karte bewegen</source>
        <translation>Move the chart</translation>
    </message>
    <message>
        <source>Klick auf einen Stern, Planeten oder Nebel</source>
        <translation>Click on a star, planet or nebula</translation>
    </message>
    <message>
        <source>Informationen</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Alt + unterstrichener Buchstabe</source>
        <translation>Alt + underlined letter</translation>
    </message>
    <message>
        <source>Menü öffnen</source>
        <translation>Open a menu</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>zu den Knöpfen und Feldern</source>
        <translation>to the buttons and fields</translation>
    </message>
    <message>
        <source>Teleskop</source>
        <translation>Telescope</translation>
    </message>
    <message>
        <source>Schwache Sterne</source>
        <translation>Faint stars</translation>
    </message>
    <message>
        <source>NGC- und IC-Objekte</source>
        <translation>NGC and IC objects</translation>
    </message>
    <message>
        <source>Deep-Sky bis Größe 10</source>
        <translation>Deep sky to magnitude 10</translation>
    </message>
    <message>
        <source>Verbinden …</source>
        <translation>Connect …</translation>
    </message>
    <message>
        <source>Trennen</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>Teleskop folgen</source>
        <translation>Follow the telescope</translation>
    </message>
    <message>
        <source>Zum Suchergebnis schwenken</source>
        <translation>Slew to the search result</translation>
    </message>
    <message>
        <source>Zum gezeigten Objekt schwenken</source>
        <translation>Slew to the object shown</translation>
    </message>
    <message>
        <source>Halt</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Vereinfachte Bahnen</source>
        <translation>Simplified orbits</translation>
    </message>
    <message>
        <source>Seite Himmelskörper</source>
        <translation>Bodies page</translation>
    </message>
    <message>
        <source>Objekt suchen …</source>
        <translation>Find an object …</translation>
    </message>
    <message>
        <source>Seite Heute Nacht</source>
        <translation>Tonight page</translation>
    </message>
    <message>
        <source>Einstellungen merken</source>
        <translation>Remember settings</translation>
    </message>
    <message>
        <source>Auf Anfangswerte zurücksetzen</source>
        <translation>Reset to start values</translation>
    </message>
    <message>
        <source>Kleinplaneten bis Größe 8</source>
        <translation>Asteroids to magnitude 8</translation>
    </message>
    <message>
        <source>Kometen</source>
        <translation>Comets</translation>
    </message>
</context>
<context>
    <name>DeepSky</name>
    <message>
        <source>Kugelsternhaufen</source>
        <translation>Globular cluster</translation>
    </message>
    <message>
        <source>Offener Sternhaufen</source>
        <translation>Open cluster</translation>
    </message>
    <message>
        <source>Planetarischer Nebel</source>
        <translation>Planetary nebula</translation>
    </message>
    <message>
        <source>Supernovaüberrest</source>
        <translation>Supernova remnant</translation>
    </message>
    <message>
        <source>Sternentstehungsgebiet</source>
        <translation>Star-forming region</translation>
    </message>
    <message>
        <source>Emissionsnebel</source>
        <translation>Emission nebula</translation>
    </message>
    <message>
        <source>Reflexionsnebel</source>
        <translation>Reflection nebula</translation>
    </message>
    <message>
        <source>Spiralgalaxie</source>
        <translation>Spiral galaxy</translation>
    </message>
    <message>
        <source>Elliptische Galaxie</source>
        <translation>Elliptical galaxy</translation>
    </message>
    <message>
        <source>Irreguläre Galaxie</source>
        <translation>Irregular galaxy</translation>
    </message>
    <message>
        <source>Linsenförmige Galaxie</source>
        <translation>Lenticular galaxy</translation>
    </message>
    <message>
        <source>Sternwolke oder Asterismus</source>
        <translation>Star cloud or asterism</translation>
    </message>
    <message>
        <source>Objekt</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>Galaxie</source>
        <translation>Galaxy</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>Nebula</translation>
    </message>
    <message>
        <source>Aktive Galaxie</source>
        <translation>Active galaxy</translation>
    </message>
    <message>
        <source>Wechselwirkende Galaxie</source>
        <translation>Interacting galaxy</translation>
    </message>
    <message>
        <source>Radiogalaxie</source>
        <translation>Radio galaxy</translation>
    </message>
    <message>
        <source>Quasar</source>
        <translation>Quasar</translation>
    </message>
    <message>
        <source>Sternhaufen</source>
        <translation>Star cluster</translation>
    </message>
    <message>
        <source>Sternhaufen mit Nebel</source>
        <translation>Star cluster with nebula</translation>
    </message>
    <message>
        <source>Sternassoziation</source>
        <translation>Stellar association</translation>
    </message>
    <message>
        <source>Gasnebel</source>
        <translation>Gaseous nebula</translation>
    </message>
    <message>
        <source>Supernova-Überrest</source>
        <translation>Supernova remnant</translation>
    </message>
</context>
<context>
    <name>Ephemeris</name>
    <message>
        <source>Kein Objekt dieses Namens: „%1“</source>
        <translation>No object of that name: “%1”</translation>
    </message>
</context>
<context>
    <name>FaintStar</name>
    <message>
        <source>Tycho-Stern</source>
        <translation>Tycho star</translation>
    </message>
</context>
<context>
    <name>FileWriter</name>
    <message>
        <source>einen Ordner</source>
        <translation>a folder</translation>
    </message>
    <message>
        <source>ein Ordner</source>
        <translation>a folder</translation>
    </message>
    <message>
        <source>ein Gerät</source>
        <translation>a device</translation>
    </message>
    <message>
        <source>eine benannte Pipe (FIFO)</source>
        <translation>a named pipe (FIFO)</translation>
    </message>
    <message>
        <source>ein Socket</source>
        <translation>a socket</translation>
    </message>
    <message>
        <source>etwas anderes</source>
        <translation>something else</translation>
    </message>
    <message>
        <source>Den Ordner „%1“ gibt es nicht.</source>
        <translation>The folder “%1” does not exist.</translation>
    </message>
    <message>
        <source>Im Ordner „%1“ fehlt die Schreibberechtigung.</source>
        <translation>There is no permission to write in the folder “%1”.</translation>
    </message>
    <message>
        <source>Der Datenträger ist voll.</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>Das Speicherkontingent (Quota) auf dem Datenträger ist erschöpft.</source>
        <translation>The disk quota is exhausted.</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß für den Datenträger.</source>
        <translation>The file is too large for the disk.</translation>
    </message>
    <message>
        <source>Die Berechtigung zum Schreiben fehlt.</source>
        <translation>There is no permission to write.</translation>
    </message>
    <message>
        <source>Der Datenträger ist nur zum Lesen eingebunden.</source>
        <translation>The disk is mounted read-only.</translation>
    </message>
    <message>
        <source>Der Dateiname ist zu lang.</source>
        <translation>The file name is too long.</translation>
    </message>
    <message>
        <source>Den Ordner gibt es nicht.</source>
        <translation>The folder does not exist.</translation>
    </message>
    <message>
        <source>Ein Teil des Pfades ist kein Ordner.</source>
        <translation>A part of the path is not a folder.</translation>
    </message>
    <message>
        <source>Das ist ein Ordner.</source>
        <translation>That is a folder.</translation>
    </message>
    <message>
        <source>Zu viele ineinander verschachtelte symbolische Verweise.</source>
        <translation>Too many nested symbolic links.</translation>
    </message>
    <message>
        <source>Der Datenträger meldet einen Ein-/Ausgabefehler.</source>
        <translation>The disk reports an input/output error.</translation>
    </message>
    <message>
        <source>Zu viele Dateien sind gleichzeitig geöffnet.</source>
        <translation>Too many files are open at once.</translation>
    </message>
    <message>
        <source>Die Datei ist gerade in Benutzung.</source>
        <translation>The file is in use.</translation>
    </message>
    <message>
        <source>Die Datei liegt auf einem anderen Datenträger als ihr Ordner.</source>
        <translation>The file lies on another disk than its folder.</translation>
    </message>
    <message>
        <source>Im Ordner ließ sich keine neue Datei anlegen.</source>
        <translation>No new file could be created in the folder.</translation>
    </message>
    <message>
        <source>Der Datenträger unterstützt diesen Vorgang nicht.</source>
        <translation>The disk does not support this operation.</translation>
    </message>
    <message>
        <source>Das System meldet den Fehler Nummer %1.</source>
        <translation>The system reports error number %1.</translation>
    </message>
    <message>
        <source>Der Dateiname fehlt.</source>
        <translation>The file name is missing.</translation>
    </message>
    <message>
        <source>Der Dateiname enthält Bytes, die in der Zeichenkodierung des Systems nicht gültig sind.</source>
        <translation>The file name contains bytes that are not valid in the system’s character encoding.</translation>
    </message>
    <message>
        <source>Der symbolische Verweis zeigt auf keine vorhandene Datei.</source>
        <translation>The symbolic link points to no existing file.</translation>
    </message>
    <message>
        <source>Der symbolische Verweis zeigt auf %1, nicht auf eine gewöhnliche Datei.</source>
        <translation>The symbolic link points to %1, not to a regular file.</translation>
    </message>
    <message>
        <source>Das ist %1, keine gewöhnliche Datei.</source>
        <translation>That is %1, not a regular file.</translation>
    </message>
    <message>
        <source>Die Datei ist schreibgeschützt.</source>
        <translation>The file is write-protected.</translation>
    </message>
    <message>
        <source>Der symbolische Verweis gehört einem anderen Benutzer und liegt in einem Ordner, in den alle schreiben dürfen; ihm wird nicht gefolgt.</source>
        <translation>The symbolic link belongs to another user and lies in a folder everyone may write to; it is not followed.</translation>
    </message>
</context>
<context>
    <name>Folgen</name>
    <message>
        <source>Sonne</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>&quot;Gegensonne&quot;</source>
        <translation>&quot;Anti-Sun&quot;</translation>
    </message>
    <message>
        <source>Merkur</source>
        <translation>Mercury</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Venus</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Jupiter</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturn</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Uranus</translation>
    </message>
    <message>
        <source>Neptun</source>
        <translation>Neptune</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>Pluto</translation>
    </message>
    <message>
        <source>Ceres</source>
        <translation>Ceres</translation>
    </message>
    <message>
        <source>Mond</source>
        <translation>Moon</translation>
    </message>
    <message>
        <source>Himmelsnordpol</source>
        <translation>North celestial pole</translation>
    </message>
    <message>
        <source>Himmelssüdpol</source>
        <translation>South celestial pole</translation>
    </message>
    <message>
        <source>Achse fest</source>
        <translation>Fixed axis</translation>
    </message>
    <message>
        <source>Zentrum unbew.</source>
        <translation>Centre fixed</translation>
    </message>
</context>
<context>
    <name>HeadlessRender</name>
    <message>
        <source>sternkarte: Der Arbeitsspeicher reicht für diese Karte nicht.
</source>
        <translation>sternkarte: There is not enough memory for this chart.
</translation>
    </message>
</context>
<context>
    <name>Himmelskörper</name>
    <message>
        <source>Merkur</source>
        <translation>Mercury</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Venus</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Jupiter</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturn</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Uranus</translation>
    </message>
    <message>
        <source>Neptun</source>
        <translation>Neptune</translation>
    </message>
    <message>
        <source>Sonne</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>Mond</source>
        <translation>Moon</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>Pluto</translation>
    </message>
    <message>
        <source>Ceres</source>
        <translation>Ceres</translation>
    </message>
    <message>
        <source>Erde</source>
        <translation>Earth</translation>
    </message>
</context>
<context>
    <name>Himmelsrichtungen</name>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>O</source>
        <translation>E</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Zenit</source>
        <translation>Zenith</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>--sprache %1: erwartet de oder en</source>
        <translation>--sprache %1: expected de or en</translation>
    </message>
    <message>
        <source>STERNKARTE_SPRACHE=%1: erwartet de oder en</source>
        <translation>STERNKARTE_SPRACHE=%1: expected de or en</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Die Karte konnte nicht kopiert werden: der Arbeitsspeicher reicht für das Bild nicht.</source>
        <translation>The chart could not be copied: there is not enough memory for the picture.</translation>
    </message>
    <message>
        <source>Papierfreundlich (weißer Himmel)</source>
        <translation>Paper-friendly (white sky)</translation>
    </message>
    <message>
        <source>Über Sternkarte</source>
        <translation>About Sternkarte</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Sternkarte&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Eine Sternkarte für den Schreibtisch: Sterne bis zur 6. Größe, mit „Schwache Sterne“ bis zur Größe 10,5, Sternbilder, Nebel und Haufen, Sonne, Mond und Planeten.&lt;/p&gt;&lt;p&gt;Lizenz: GNU General Public License, Version 3 oder später (GPL-3.0-or-later).&lt;/p&gt;&lt;p&gt;Daten: d3-celestial 0.7.35 (BSD-3-Clause); Stellarium-Daten 0.22.2 (GPL-2.0-or-later) mit dem Hipparcos- und dem Tycho-Katalog der ESA; die Sternbildgrenzen-Tabelle von N. G. Roman (1987) aus astropy 5.2.1 (BSD-3-Clause); eine Tabelle naher Sterne; Schrift DejaVu Sans des Systems. Einzelheiten unter „Details“.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Sternkarte&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;A star chart for the desktop: stars to the 6th magnitude, with “Faint stars” to magnitude 10.5, constellations, nebulae and clusters, the Sun, the Moon and the planets.&lt;/p&gt;&lt;p&gt;Licence: GNU General Public License, version 3 or later (GPL-3.0-or-later).&lt;/p&gt;&lt;p&gt;Data: d3-celestial 0.7.35 (BSD-3-Clause); Stellarium data 0.22.2 (GPL-2.0-or-later) with ESA’s Hipparcos and Tycho catalogues; the constellation boundary table by N. G. Roman (1987) from astropy 5.2.1 (BSD-3-Clause); a table of nearby stars; the system’s DejaVu Sans font. More under “Show Details…”.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>
Das Programm wird beendet.</source>
        <translation>
The program ends.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Heute Nacht&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Kein Beobachtungsort gewählt.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Tonight&lt;/b&gt;&lt;/p&gt;&lt;p&gt;No observing site chosen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Vorschlag nach der Zeitzone des Rechners: &lt;b&gt;%1&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Suggested from the computer’s time zone: &lt;b&gt;%1&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Mit einem Ort zeigt diese Seite Sonnenuntergang, Dämmerung und Sonnenaufgang, den Mond und die Planeten der Nacht.&lt;/p&gt;</source>
        <translation>&lt;p&gt;With a site, this page shows sunset, twilight and sunrise, the Moon and the planets of the night.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Beobachtungsort: %1 …</source>
        <translation>Observing site: %1 …</translation>
    </message>
    <message>
        <source>Beobachtungsort …</source>
        <translation>Observing site …</translation>
    </message>
    <message>
        <source>Auswahl der zentrierten Körper</source>
        <translation>Choice of the centred body</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Datum: einen Tag vor oder zurück</source>
        <translation>Date: one day on or back</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Uhrzeit: eine Stunde vor oder zurück</source>
        <translation>Time: one hour on or back</translation>
    </message>
    <message>
        <source>Jetzt</source>
        <translation>Now</translation>
    </message>
    <message>
        <source>Zurück zur laufenden Uhr</source>
        <translation>Back to the running clock</translation>
    </message>
    <message>
        <source>im Jahr</source>
        <translation>in the year</translation>
    </message>
    <message>
        <source>Jahr</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Himmelskörper</source>
        <translation>Bodies</translation>
    </message>
    <message>
        <source>Himmelskörper und Nebel zeigen</source>
        <translation>Show bodies and nebulae</translation>
    </message>
    <message>
        <source>Objekte</source>
        <translation>Objects</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Suchen …</source>
        <translation>Search …</translation>
    </message>
    <message>
        <source>Rektaszension</source>
        <translation>Right ascension</translation>
    </message>
    <message>
        <source>Deklination</source>
        <translation>Declination</translation>
    </message>
    <message>
        <source>Zentrieren</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Vorgeschlagenen Beobachtungsort übernehmen</source>
        <translation>Take the suggested observing site</translation>
    </message>
    <message>
        <source>Heute Nacht</source>
        <translation>Tonight</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Karte speichern</source>
        <translation>Save chart</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png);;SVG-Grafik (*.svg);;PDF-Dokument (*.pdf)</source>
        <translation>PNG picture (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>1× (Fenstergröße)</source>
        <translation>1× (window size)</translation>
    </message>
    <message>
        <source>Schärfe des Bildes:</source>
        <translation>Sharpness of the picture:</translation>
    </message>
    <message>
        <source>Beschriftung</source>
        <translation>Caption</translation>
    </message>
    <message>
        <source>Datum, Uhrzeit, Mitte und Jahr der Örter in einer Zeile über der Karte</source>
        <translation>Date, time, centre and year of the places in a line above the chart</translation>
    </message>
    <message>
        <source>Der eingebaute Katalog „%1“ konnte nicht gelesen werden.</source>
        <translation>The built-in catalogue “%1” could not be read.</translation>
    </message>
    <message>
        <source>%1 übernehmen</source>
        <translation>Use %1</translation>
    </message>
    <message>
        <source>Der INDI-Server %1 bietet kein Teleskop an.</source>
        <translation>The INDI server %1 offers no telescope.</translation>
    </message>
    <message>
        <source>verbunden mit %1</source>
        <translation>connected to %1</translation>
    </message>
    <message>
        <source>verbindet mit %1:%2 …</source>
        <translation>connecting to %1:%2 …</translation>
    </message>
    <message>
        <source>verbindet „%1“ …</source>
        <translation>connecting “%1” …</translation>
    </message>
    <message>
        <source>Teleskop: %1</source>
        <translation>Telescope: %1</translation>
    </message>
    <message>
        <source>schwenkt zu %1</source>
        <translation>slewing to %1</translation>
    </message>
    <message>
        <source>synchronisiert auf %1</source>
        <translation>synced on %1</translation>
    </message>
    <message>
        <source>Es gibt kein Suchergebnis: erst ein Objekt suchen und in der Liste wählen.</source>
        <translation>There is no search result: first search for an object and choose it in the list.</translation>
    </message>
    <message>
        <source>Es wurde noch kein Objekt gezeigt: erst auf ein Objekt der Karte klicken.</source>
        <translation>No object has been shown yet: first click an object on the chart.</translation>
    </message>
    <message>
        <source>Schwenken zu %1</source>
        <translation>Slew to %1</translation>
    </message>
    <message>
        <source>Schwenken</source>
        <translation>Slew</translation>
    </message>
    <message>
        <source>Synchronisieren</source>
        <translation>Sync</translation>
    </message>
    <message>
        <source>Halt</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Deep-Sky bis Größe %1</source>
        <translation>Deep sky to magnitude %1</translation>
    </message>
    <message>
        <source>„%1“ ist fort: der Server hat das Teleskop abgemeldet</source>
        <translation>“%1” is gone: the server took the telescope back</translation>
    </message>
    <message>
        <source>Stern</source>
        <translation>Star</translation>
    </message>
    <message>
        <source>S</source>
        <comment>the first letter of Sternnamen</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>SB</source>
        <comment>the first letters of Sternbildnamen</comment>
        <translation>CN</translation>
    </message>
    <message>
        <source>Welches Objekt?</source>
        <translation>Which object?</translation>
    </message>
    <message>
        <source>%1: %2 · Ort wählen: %3 → %4 · Suchen: %5</source>
        <translation>%1: %2 · Choose a site: %3 → %4 · Search: %5</translation>
    </message>
    <message>
        <source>Kleinplaneten bis Größe %1</source>
        <translation>Asteroids to magnitude %1</translation>
    </message>
</context>
<context>
    <name>ObjectInfo</name>
    <message>
        <source>unbekannt</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>Azimut</source>
        <translation>Azimuth</translation>
    </message>
    <message>
        <source>Heute Nacht immer über dem Horizont</source>
        <translation>Above the horizon all night tonight</translation>
    </message>
    <message>
        <source>Heute Nacht immer unter dem Horizont</source>
        <translation>Below the horizon all night tonight</translation>
    </message>
    <message>
        <source>Aufgang</source>
        <translation>Rise</translation>
    </message>
    <message>
        <source>Kulmination</source>
        <translation>Transit</translation>
    </message>
    <message>
        <source>Untergang</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Entfernung</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source> AE</source>
        <translation> au</translation>
    </message>
    <message>
        <source>Durchmesser</source>
        <translation>Diameter</translation>
    </message>
    <message>
        <source>Phasenwinkel</source>
        <translation>Phase angle</translation>
    </message>
    <message>
        <source>beleuchtet</source>
        <translation>illuminated</translation>
    </message>
    <message>
        <source>Elongation</source>
        <translation>Elongation</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
</context>
<context>
    <name>Objektklassen</name>
    <message>
        <source>Nebel, Haufen</source>
        <translation>Nebulae, clusters</translation>
    </message>
    <message>
        <source>...Bezeichnung</source>
        <translation>...designation</translation>
    </message>
</context>
<context>
    <name>ObserverDialog</name>
    <message>
        <source>Beobachtungsort</source>
        <translation>Observing site</translation>
    </message>
    <message>
        <source>Ort aus der Liste:</source>
        <translation>Place from the list:</translation>
    </message>
    <message>
        <source>z. B. 52°31&apos; oder 52.52</source>
        <translation>e.g. 52°31&apos; or 52.52</translation>
    </message>
    <message>
        <source>z. B. 13°24&apos; oder 13.4</source>
        <translation>e.g. 13°24&apos; or 13.4</translation>
    </message>
    <message>
        <source>Breite (Nord +, Süd −):</source>
        <translation>Latitude (north +, south −):</translation>
    </message>
    <message>
        <source>Länge (Ost +, West −):</source>
        <translation>Longitude (east +, west −):</translation>
    </message>
    <message>
        <source>Zeitzone:</source>
        <translation>Time zone:</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Ohne Ort</source>
        <translation>No site</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Bitte die geographische Breite eingeben.</source>
        <translation>Please enter the latitude.</translation>
    </message>
    <message>
        <source>Die Breite liegt zwischen −90° und 90°.</source>
        <translation>The latitude lies between −90° and 90°.</translation>
    </message>
    <message>
        <source>Bitte die geographische Länge eingeben.</source>
        <translation>Please enter the longitude.</translation>
    </message>
    <message>
        <source>Die Länge liegt zwischen −180° und 180° (Ost positiv).</source>
        <translation>The longitude lies between −180° and 180° (east positive).</translation>
    </message>
    <message>
        <source>Gelesen: </source>
        <translation>Read: </translation>
    </message>
</context>
<context>
    <name>Orte</name>
    <message>
        <source>München</source>
        <translation>Munich</translation>
    </message>
    <message>
        <source>Köln</source>
        <translation>Cologne</translation>
    </message>
    <message>
        <source>Hannover</source>
        <translation>Hanover</translation>
    </message>
    <message>
        <source>Nürnberg</source>
        <translation>Nuremberg</translation>
    </message>
    <message>
        <source>Wien</source>
        <translation>Vienna</translation>
    </message>
    <message>
        <source>Zürich</source>
        <translation>Zurich</translation>
    </message>
    <message>
        <source>Genf</source>
        <translation>Geneva</translation>
    </message>
    <message>
        <source>Luzern</source>
        <translation>Lucerne</translation>
    </message>
    <message>
        <source>Luxemburg</source>
        <translation>Luxembourg</translation>
    </message>
    <message>
        <source>Brüssel</source>
        <translation>Brussels</translation>
    </message>
    <message>
        <source>Kopenhagen</source>
        <translation>Copenhagen</translation>
    </message>
    <message>
        <source>Warschau</source>
        <translation>Warsaw</translation>
    </message>
    <message>
        <source>Prag</source>
        <translation>Prague</translation>
    </message>
    <message>
        <source>Rom</source>
        <translation>Rome</translation>
    </message>
    <message>
        <source>Mailand</source>
        <translation>Milan</translation>
    </message>
    <message>
        <source>Lissabon</source>
        <translation>Lisbon</translation>
    </message>
    <message>
        <source>Athen</source>
        <translation>Athens</translation>
    </message>
    <message>
        <source>Moskau</source>
        <translation>Moscow</translation>
    </message>
    <message>
        <source>Kairo</source>
        <translation>Cairo</translation>
    </message>
    <message>
        <source>Kapstadt</source>
        <translation>Cape Town</translation>
    </message>
    <message>
        <source>Mexiko-Stadt</source>
        <translation>Mexico City</translation>
    </message>
    <message>
        <source>Neu-Delhi</source>
        <translation>New Delhi</translation>
    </message>
    <message>
        <source>Peking</source>
        <translation>Beijing</translation>
    </message>
    <message>
        <source>Singapur</source>
        <translation>Singapore</translation>
    </message>
    <message>
        <source>Tokio</source>
        <translation>Tokyo</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source> (Sternbild)</source>
        <translation> (constellation)</translation>
    </message>
    <message>
        <source>Körper des Sonnensystems</source>
        <translation>Solar system body</translation>
    </message>
    <message>
        <source>Stern</source>
        <translation>Star</translation>
    </message>
    <message>
        <source>Sternbild</source>
        <translation>Constellation</translation>
    </message>
    <message>
        <source>Deep-Sky-Objekt</source>
        <translation>Deep-sky object</translation>
    </message>
</context>
<context>
    <name>SearchCoordinates</name>
    <message>
        <source>Bitte die Rektaszension eingeben (Stunden, z. B. 5h35&apos; oder 5.58).</source>
        <translation>Please enter the right ascension (hours, e.g. 5h35&apos; or 5.58).</translation>
    </message>
    <message>
        <source>Die Rektaszension liegt zwischen 0h und 24h.</source>
        <translation>The right ascension lies between 0h and 24h.</translation>
    </message>
    <message>
        <source>Bitte die Deklination eingeben (Grad, z. B. -5°23&apos; oder -5.39).</source>
        <translation>Please enter the declination (degrees, e.g. -5°23&apos; or -5.39).</translation>
    </message>
    <message>
        <source>Die Deklination liegt zwischen −90° und 90°.</source>
        <translation>The declination lies between −90° and 90°.</translation>
    </message>
    <message>
        <source>Gelesen: α </source>
        <translation>Read: α </translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Die Datei ist zu groß.</source>
        <translation>The file is too large.</translation>
    </message>
    <message>
        <source>Die Datei ist kein lesbarer Text.</source>
        <translation>The file is not readable text.</translation>
    </message>
    <message>
        <source>Die Datei hat nicht die Form der Einstellungen.</source>
        <translation>The file does not have the form of the settings.</translation>
    </message>
    <message>
        <source>Die Versionsnummer der Datei ist unlesbar.</source>
        <translation>The file&apos;s version number cannot be read.</translation>
    </message>
    <message>
        <source>Die Datei hat die unbekannte Version %1.</source>
        <translation>The file has the unknown version %1.</translation>
    </message>
    <message>
        <source>Der Datei fehlt die Versionsnummer.</source>
        <translation>The file has no version number.</translation>
    </message>
    <message>
        <source>Die gemerkten Einstellungen in %1 lassen sich nicht entfernen; sie gelten beim nächsten Start wieder.</source>
        <translation>The remembered settings in %1 cannot be removed; they apply again at the next start.</translation>
    </message>
    <message>
        <source>Die Einstellungen werden nicht gemerkt: in %1 liegt eine unlesbare Datei, die Sternkarte nicht überschreibt.</source>
        <translation>The settings are not remembered: %1 holds an unreadable file that Sternkarte does not overwrite.</translation>
    </message>
    <message>
        <source>Die Einstellungen lassen sich nicht merken: %1</source>
        <translation>The settings cannot be remembered: %1</translation>
    </message>
    <message>
        <source>Einige gemerkte Einstellungen waren unbrauchbar und stehen wieder auf ihrem Anfangswert: %1</source>
        <translation>Some remembered settings were unusable and are back at their start values: %1</translation>
    </message>
    <message>
        <source>Die gemerkten Einstellungen in %1 sind nicht lesbar (%2). Sternkarte beginnt mit den Anfangswerten; die Datei ist als %3 aufbewahrt.</source>
        <translation>The remembered settings in %1 cannot be read (%2). Sternkarte starts with the start values; the file is kept as %3.</translation>
    </message>
    <message>
        <source>Die gemerkten Einstellungen in %1 sind nicht lesbar (%2) und lassen sich nicht beiseitelegen. Sternkarte beginnt mit den Anfangswerten und schreibt nichts darüber.</source>
        <translation>The remembered settings in %1 cannot be read (%2) and cannot be put aside. Sternkarte starts with the start values and writes nothing over them.</translation>
    </message>
    <message>
        <source>keine gewöhnliche Datei</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>Der Ordner %1 lässt sich nicht anlegen.</source>
        <translation>The folder %1 cannot be created.</translation>
    </message>
    <message>
        <source>sternkarte: Die gemerkten Einstellungen sind nicht lesbar (%1); es gelten die Anfangswerte.</source>
        <translation>sternkarte: The remembered settings cannot be read (%1); the start values apply.</translation>
    </message>
    <message>
        <source>sternkarte: unbrauchbare gemerkte Einstellungen, auf Anfangswert gesetzt: %1</source>
        <translation>sternkarte: unusable remembered settings, set to their start values: %1</translation>
    </message>
    <message>
        <source>lässt sich nicht öffnen</source>
        <translation>cannot be opened</translation>
    </message>
    <message>
        <source>keine Leseberechtigung</source>
        <translation>no permission to read</translation>
    </message>
</context>
<context>
    <name>StarInfo</name>
    <message>
        <source>Sternbild: </source>
        <translation>Constellation: </translation>
    </message>
    <message>
        <source>SKL = </source>
        <translation>Spectral class = </translation>
    </message>
</context>
<context>
    <name>StartOptions</name>
    <message>
        <source>Unbekannte Option: %1</source>
        <translation>Unknown option: %1</translation>
    </message>
    <message>
        <source>Nach %1 fehlt der Wert.</source>
        <translation>The value after %1 is missing.</translation>
    </message>
    <message>
        <source>%1 nimmt keinen Wert an.</source>
        <translation>%1 takes no value.</translation>
    </message>
    <message>
        <source>Die Argumente sind nicht lesbar.</source>
        <translation>The arguments cannot be read.</translation>
    </message>
    <message>
        <source>Das Argument „%1“ enthält Bytes, die in der Zeichenkodierung der Umgebung kein Text sind; eine Datei dieses Namens kann nicht geschrieben werden.</source>
        <translation>The argument “%1” contains bytes that are no text in the environment’s character encoding; a file of this name cannot be written.</translation>
    </message>
    <message>
        <source>Sternnamen</source>
        <translation>Star names</translation>
    </message>
    <message>
        <source>griechische Buchstaben der Sterne</source>
        <translation>Greek letters of the stars</translation>
    </message>
    <message>
        <source>Sternbildlinien</source>
        <translation>Constellation lines</translation>
    </message>
    <message>
        <source>Sternbildgrenzen</source>
        <translation>Constellation boundaries</translation>
    </message>
    <message>
        <source>Sternbildnamen lateinisch</source>
        <translation>constellation names in Latin</translation>
    </message>
    <message>
        <source>Sternbildnamen deutsch</source>
        <translation>constellation names (in English: Latin)</translation>
    </message>
    <message>
        <source>Sternbildnamen abgekürzt</source>
        <translation>constellation names abbreviated</translation>
    </message>
    <message>
        <source>Koordinatennetz</source>
        <translation>Coordinate grid</translation>
    </message>
    <message>
        <source>Ekliptik</source>
        <translation>Ecliptic</translation>
    </message>
    <message>
        <source>Tierkreiszeichen</source>
        <translation>Signs of the zodiac</translation>
    </message>
    <message>
        <source>Frühlingspunkt</source>
        <translation>Vernal equinox</translation>
    </message>
    <message>
        <source>Milchstraße</source>
        <translation>Milky Way</translation>
    </message>
    <message>
        <source>Nebel und Haufen</source>
        <translation>nebulae and clusters</translation>
    </message>
    <message>
        <source>Nebel und Haufen mit Bezeichnung</source>
        <translation>nebulae and clusters with designation</translation>
    </message>
    <message>
        <source>Merkur bis Neptun</source>
        <translation>Mercury to Neptune</translation>
    </message>
    <message>
        <source>alle Sterne weiß</source>
        <translation>all stars white</translation>
    </message>
    <message>
        <source>Horizont, Himmelsrichtungen und Zenit (mit --ort)</source>
        <translation>horizon, cardinal points and zenith (with --ort)</translation>
    </message>
    <message>
        <source>
Beispiel: sternkarte --render karte.svg --show linien,grenzen,namen --date 2004-10-29 --time 21:00 --centre 5.5,0
</source>
        <translation>
Example: sternkarte --render chart.svg --show linien,grenzen,namen --date 2004-10-29 --time 21:00 --centre 5.5,0
</translation>
    </message>
    <message>
        <source>Unerwartetes Argument: %1</source>
        <translation>Unexpected argument: %1</translation>
    </message>
    <message>
        <source>--%1 ist mehrfach angegeben.</source>
        <translation>--%1 is given more than once.</translation>
    </message>
    <message>
        <source>--render: der Dateiname fehlt.</source>
        <translation>--render: the file name is missing.</translation>
    </message>
    <message>
        <source>Breite x Höhe, je 16 bis 20000 Bildpunkte, z. B. 986x694</source>
        <translation>width x height, each 16 to 20000 pixels, e.g. 986x694</translation>
    </message>
    <message>
        <source>eine Zahl von 0.25 bis 8</source>
        <translation>a number from 0.25 to 8</translation>
    </message>
    <message>
        <source>ein Datum JJJJ-MM-TT der Jahre 1 bis 9999 (bis 4. Oktober 1582 julianisch, ab 15. Oktober 1582 gregorianisch)</source>
        <translation>a date YYYY-MM-DD of the years 1 to 9999 (Julian up to 4 October 1582, Gregorian from 15 October 1582)</translation>
    </message>
    <message>
        <source>eine Uhrzeit HH:MM von 00:00 bis 23:59</source>
        <translation>a time HH:MM from 00:00 to 23:59</translation>
    </message>
    <message>
        <source>Breite (-90 bis 90) und Länge (-180 bis 180, Ost positiv) in Grad, z. B. 52.52,13.40, oder ein Ort der Liste, z. B. Berlin</source>
        <translation>latitude (-90 to 90) and longitude (-180 to 180, east positive) in degrees, e.g. 52.52,13.40, or a place of the list, e.g. Berlin</translation>
    </message>
    <message>
        <source>--zone gilt nur zusammen mit --ort.</source>
        <translation>--zone holds only together with --ort.</translation>
    </message>
    <message>
        <source>eine Zeitzone wie Europe/Berlin</source>
        <translation>a time zone such as Europe/Berlin</translation>
    </message>
    <message>
        <source>--centre zenit braucht einen Beobachtungsort (--ort).</source>
        <translation>--centre zenit needs an observing site (--ort).</translation>
    </message>
    <message>
        <source>Rektaszension in Stunden (0 bis 24) und Deklination in Grad (-90 bis 90), z. B. 5.5,-5</source>
        <translation>right ascension in hours (0 to 24) and declination in degrees (-90 to 90), e.g. 5.5,-5</translation>
    </message>
    <message>
        <source>eine Zahl von 0.5 bis 11.6375</source>
        <translation>a number from 0.5 to 11.6375</translation>
    </message>
    <message>
        <source>eine Größenklasse von 0 bis 30</source>
        <translation>a magnitude from 0 to 30</translation>
    </message>
    <message>
        <source>ein ganzes Jahr von -20000 bis 20000</source>
        <translation>a whole year from -20000 to 20000</translation>
    </message>
    <message>
        <source>--show: unbekannte Ebene „%1“; möglich sind: %2</source>
        <translation>--show: unknown layer “%1”; possible are: %2</translation>
    </message>
    <message>
        <source>--show horizont braucht einen Beobachtungsort (--ort).</source>
        <translation>--show horizont needs an observing site (--ort).</translation>
    </message>
    <message>
        <source>NGC- und IC-Objekte</source>
        <translation>NGC and IC objects</translation>
    </message>
    <message>
        <source>Aufruf: sternkarte [Optionen]

Ohne --render öffnet sich das Fenster mit den angegebenen Startwerten.

Optionen:
  --render DATEI      Karte ohne Fenster in eine Datei schreiben (.png, .svg, .pdf)
  --size BxH          Größe der Karte in Bildpunkten, je 16 bis 20000 (Vorgabe 986x694)
  --scale S           PNG mit S Bildpunkten je Kartenpunkt, 0.25 bis 8 (Vorgabe 1); ein PNG
                      hat höchstens 100 Millionen Bildpunkte, z. B. 10000x10000
  --date JJJJ-MM-TT   Datum der Karte, Jahr 1 bis 9999 (Vorgabe heute)
  --time HH:MM        Uhrzeit für Sonne, Mond und Planeten (Vorgabe jetzt)
  --centre RA,DEC     Mitte der Karte: Rektaszension in Stunden, Deklination in Grad,
                      als Dezimalzahlen mit Punkt, z. B. 5.5,-5; zenit: der Zenit (mit --ort)
  --zoom Z            Vergrößerung, 0.5 bis 11.6375 (Vorgabe 1.25)
  --mag M             schwächste gezeigte Größenklasse, ab 0 (Vorgabe 6)
  --year J, --jahr J  alle Katalogörter auf das Jahr J präzessieren, -20000 bis 20000
  --show LISTE        gezeigte Ebenen, durch Kommas getrennt (siehe unten)
  --paper             papierfreundlich: weißer Himmel, schwarze Sterne und Linien
  --caption           Beschriftung über der Karte: Datum, Uhrzeit, Mitte, Jahr der Örter
  --fein              feine Darstellung: Sterne als glatte Scheiben nach ihrer Helligkeit
  --vereinfacht       vereinfachte Bahnen: Sonne, Mond und Planeten nach den einfachen
                      Modellen statt nach den genauen Örtern (Vorgabe)
  --tief              schwache Sterne: Hipparcos- und Tycho-Sterne bis 10,5 mag
  --ort B,L           Beobachtungsort: Breite und Länge in Grad, Nord und Ost positiv, z. B.
                      52.52,13.40, oder ein Ort der Liste, z. B. Berlin; die Uhrzeit gilt
                      dann als Zeit der Zeitzone des Ortes
  --zone ZONE         Zeitzone des Ortes, z. B. Europe/Berlin (Vorgabe: die des Ortes der
                      Liste, sonst die des Rechners)
  --ephemeride NAMEN  ohne Fenster je Objekt eine Zeile mit Tabulatoren ausgeben: Stern,
                      Körper, Nebel, Sternbild oder Koordinate RA,DEC (z. B. 5.5,-5), je
                      Argument ein Objekt, Namen mit Leerzeichen in Anführungszeichen
                      (&quot;M 31&quot;); mit --date, --time, --ort, --zone, --jahr, --vereinfacht.
                      Spalten: object, ra_h und dec_deg (Ort der Karte), ra_date_h und
                      dec_date_deg (scheinbarer Ort des Datums), alt_deg und az_deg (Höhe,
                      Azimut von Nord über Ost; mit --ort), mag, distance_au (AE), rise,
                      transit, set (heute Nacht, Zonenzeit HH:MM:SS; mit --ort), instant
                      (ISO 8601); Stunden mit 6, Grad mit 5, mag mit 2, AE mit 8
                      Nachkommastellen, - wo nichts bekannt ist. Status 1, wenn ein Name
                      unbekannt ist (die übrigen Zeilen erscheinen)
  --version           Versionsnummer ausgeben
  --sprache de|en     Sprache der Texte: de Deutsch (Vorgabe), en Englisch; auch über die
                      Umgebungsvariable STERNKARTE_SPRACHE
  -h, --help          diese Hilfe

Ebenen für --show:
</source>
        <translation>Usage: sternkarte [options]

Without --render the window opens with the given start values.

Options:
  --render FILE       write the chart into a file without a window (.png, .svg, .pdf)
  --size WxH          size of the chart in pixels, each 16 to 20000 (default 986x694)
  --scale S           PNG with S pixels per chart pixel, 0.25 to 8 (default 1); a PNG
                      has at most 100 million pixels, e.g. 10000x10000
  --date YYYY-MM-DD   date of the chart, year 1 to 9999 (default today)
  --time HH:MM        time of day for the Sun, the Moon and the planets (default now)
  --centre RA,DEC     centre of the chart: right ascension in hours, declination in degrees,
                      as decimal numbers with a point, e.g. 5.5,-5; zenit: the zenith (with --ort)
  --zoom Z            magnification, 0.5 to 11.6375 (default 1.25)
  --mag M             faintest magnitude shown, from 0 (default 6)
  --year Y, --jahr Y  precess all catalogue places to the year Y, -20000 to 20000
  --show LIST         layers shown, separated by commas (see below)
  --paper             paper-friendly: white sky, black stars and lines
  --caption           caption above the chart: date, time, centre, year of the places
  --fein              fine drawing: stars as smooth discs by their brightness
  --vereinfacht       simplified orbits: the Sun, the Moon and the planets from the simple
                      models instead of their exact places (the default)
  --tief              faint stars: Hipparcos and Tycho stars to magnitude 10.5
  --ort LAT,LON       observing site: latitude and longitude in degrees, north and east positive,
                      e.g. 52.52,13.40, or a place of the list, e.g. Berlin; the time of day
                      is then the time of the site&apos;s time zone
  --zone ZONE         time zone of the site, e.g. Europe/Berlin (default: that of the place
                      of the list, else that of the computer)
  --ephemeride NAMES  print one tab-separated line per object, without a window: a star,
                      body, nebula, constellation or coordinate RA,DEC (e.g. 5.5,-5), one
                      object per argument, names with blanks in quotes
                      (&quot;M 31&quot;); with --date, --time, --ort, --zone, --jahr, --vereinfacht.
                      Columns: object, ra_h and dec_deg (place on the chart), ra_date_h and
                      dec_date_deg (apparent place of date), alt_deg and az_deg (altitude,
                      azimuth from north through east; with --ort), mag, distance_au (AU), rise,
                      transit, set (tonight, zone time HH:MM:SS; with --ort), instant
                      (ISO 8601); hours with 6, degrees with 5, mag with 2, AU with 8
                      decimals, - where nothing is known. Status 1 when a name is
                      unknown (the other lines are printed)
  --version           print the version number
  --sprache de|en     language of the texts: de German (default), en English; also through
                      the environment variable STERNKARTE_SPRACHE
  -h, --help          this help

Layers for --show:
</translation>
    </message>
    <message>
        <source>--show: keine Ebene angegeben; möglich sind: %1</source>
        <translation>--show: no layer given; possible are: %1</translation>
    </message>
    <message>
        <source>          sternkarte --ephemeride Saturn Mond &quot;M 31&quot; --ort München --date 2026-12-17 --time 21:00
</source>
        <translation>         sternkarte --ephemeride Saturn Moon &quot;M 31&quot; --ort Munich --date 2026-12-17 --time 21:00
</translation>
    </message>
    <message>
        <source>--ephemeride und --render schließen einander aus.</source>
        <translation>--ephemeride and --render exclude each other.</translation>
    </message>
    <message>
        <source>--ephemeride: es fehlt der Name eines Objekts, z. B. sternkarte --ephemeride Saturn &quot;M 31&quot;.</source>
        <translation>--ephemeride: the name of an object is missing, e.g. sternkarte --ephemeride Saturn &quot;M 31&quot;.</translation>
    </message>
    <message>
        <source>
Gemerkte Einstellungen (Datei → Einstellungen merken):
  --ohne-einstellungen  mit den Anfangswerten beginnen, nichts lesen oder schreiben
  --einstellungen     mit --render oder --ephemeride: von den gemerkten Einstellungen
                      ausgehen (nur lesen)
</source>
        <translation>
Remembered settings (File → Remember settings):
  --ohne-einstellungen  start with the start values, read or write nothing
  --einstellungen     with --render or --ephemeride: start from the remembered settings
                      (reading only)
</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>sternkarte: Kein Bildschirm erreichbar; das Fenster kann nicht geöffnet werden.
Ohne Bildschirm schreibt „sternkarte --render DATEI“ die Karte in eine Datei.
</source>
        <translation>sternkarte: No screen can be reached; the window cannot open.
Without a screen, “sternkarte --render FILE” writes the chart into a file.
</translation>
    </message>
    <message>
        <source>Hilfe: sternkarte --help</source>
        <translation>Help: sternkarte --help</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Mitte: α </source>
        <translation>Centre: α </translation>
    </message>
    <message>
        <source>    Sterne bis </source>
        <translation>    Stars to </translation>
    </message>
    <message>
        <source>    Zeiger: α </source>
        <translation>    Pointer: α </translation>
    </message>
    <message>
        <source>  Höhe %1  Azimut %2</source>
        <translation>  Altitude %1  Azimuth %2</translation>
    </message>
</context>
<context>
    <name>Telescope</name>
    <message>
        <source>„%1“ steht unter dem Horizont (Höhe %2°). Trotzdem schwenken?</source>
        <translation>“%1” is below the horizon (altitude %2°). Slew all the same?</translation>
    </message>
    <message>
        <source>Teleskop: %1, %2</source>
        <translation>Telescope: %1, %2</translation>
    </message>
    <message>
        <source>, Höhe %1°, Azimut %2°</source>
        <translation>, altitude %1°, azimuth %2°</translation>
    </message>
    <message>
        <source>„%1“ steht jetzt, %3, unter dem Horizont (Höhe %2°). Trotzdem schwenken?</source>
        <translation>“%1” is below the horizon now, at %3 (altitude %2°). Slew all the same?</translation>
    </message>
</context>
<context>
    <name>TelescopeDialog</name>
    <message>
        <source>Teleskop verbinden</source>
        <translation>Connect a telescope</translation>
    </message>
    <message>
        <source>INDI-Server (Rechner):</source>
        <translation>INDI server (host):</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Verbinden</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Teleskope des Servers:</source>
        <translation>Telescopes of the server:</translation>
    </message>
</context>
<context>
    <name>TelescopeLink</name>
    <message>
        <source>schwenkt</source>
        <translation>slewing</translation>
    </message>
    <message>
        <source>folgt dem Himmel</source>
        <translation>tracking</translation>
    </message>
    <message>
        <source>steht</source>
        <translation>idle</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>error</translation>
    </message>
    <message>
        <source>Das Teleskop „%1“ meldet einen Fehler bei der Bewegung.</source>
        <translation>The telescope “%1” reports an error in its motion.</translation>
    </message>
    <message>
        <source>Das Teleskop „%1“ lässt sich nicht verbinden.</source>
        <translation>The telescope “%1” cannot be connected.</translation>
    </message>
    <message>
        <source>angehalten</source>
        <translation>stopped</translation>
    </message>
    <message>
        <source>Keine Verbindung zum INDI-Server %1: dort läuft kein Server, oder er lehnt die Verbindung ab.</source>
        <translation>No connection to the INDI server %1: no server runs there, or it refuses the connection.</translation>
    </message>
    <message>
        <source>meldet einen unmöglichen Ort; der letzte gültige bleibt</source>
        <translation>reports an impossible place; the last valid one stays</translation>
    </message>
    <message>
        <source>Der INDI-Server hat eine übergroße Meldung geschickt; sie wurde verworfen.</source>
        <translation>The INDI server sent an oversized message; it was dropped.</translation>
    </message>
    <message>
        <source>Die Verbindung zum INDI-Server %1 ist abgebrochen. Das Teleskop bewegt sich womöglich noch.</source>
        <translation>The connection to the INDI server %1 was lost. The telescope may still be moving.</translation>
    </message>
</context>
<context>
    <name>Tierkreis</name>
    <message>
        <source>Widder</source>
        <translation>Aries</translation>
    </message>
    <message>
        <source>Stier</source>
        <translation>Taurus</translation>
    </message>
    <message>
        <source>Zwillinge</source>
        <translation>Gemini</translation>
    </message>
    <message>
        <source>Krebs</source>
        <translation>Cancer</translation>
    </message>
    <message>
        <source>Löwe</source>
        <translation>Leo</translation>
    </message>
    <message>
        <source>Jungfrau</source>
        <translation>Virgo</translation>
    </message>
    <message>
        <source>Waage</source>
        <translation>Libra</translation>
    </message>
    <message>
        <source>Skorpion</source>
        <translation>Scorpius</translation>
    </message>
    <message>
        <source>Schütze</source>
        <translation>Sagittarius</translation>
    </message>
    <message>
        <source>Steinbock</source>
        <translation>Capricornus</translation>
    </message>
    <message>
        <source>Wassermann</source>
        <translation>Aquarius</translation>
    </message>
    <message>
        <source>Fische</source>
        <translation>Pisces</translation>
    </message>
</context>
<context>
    <name>TimeModel</name>
    <message>
        <source>1 Minute</source>
        <translation>1 minute</translation>
    </message>
    <message>
        <source>2 Minuten</source>
        <translation>2 minutes</translation>
    </message>
    <message>
        <source>5 Minuten</source>
        <translation>5 minutes</translation>
    </message>
    <message>
        <source>10 Minuten</source>
        <translation>10 minutes</translation>
    </message>
    <message>
        <source>20 Minuten</source>
        <translation>20 minutes</translation>
    </message>
    <message>
        <source>45 Minuten</source>
        <translation>45 minutes</translation>
    </message>
    <message>
        <source>90 Minuten</source>
        <translation>90 minutes</translation>
    </message>
    <message>
        <source>3 Stunden</source>
        <translation>3 hours</translation>
    </message>
    <message>
        <source>6 Stunden</source>
        <translation>6 hours</translation>
    </message>
    <message>
        <source>12 Stunden</source>
        <translation>12 hours</translation>
    </message>
    <message>
        <source>1 Tag</source>
        <translation>1 day</translation>
    </message>
    <message>
        <source>2 Tage</source>
        <translation>2 days</translation>
    </message>
    <message>
        <source>4 Tage</source>
        <translation>4 days</translation>
    </message>
    <message>
        <source>1 Woche</source>
        <translation>1 week</translation>
    </message>
    <message>
        <source>2 Wochen</source>
        <translation>2 weeks</translation>
    </message>
    <message>
        <source>1 Monat</source>
        <translation>1 month</translation>
    </message>
    <message>
        <source>2 Monate</source>
        <translation>2 months</translation>
    </message>
    <message>
        <source>4 Monate</source>
        <translation>4 months</translation>
    </message>
</context>
<context>
    <name>TimeOfDay</name>
    <message>
        <source>Zeit %1 UT</source>
        <translation>Time %1 UT</translation>
    </message>
    <message>
        <source>Zeit %1 (%2 UT)</source>
        <translation>Time %1 (%2 UT)</translation>
    </message>
</context>
<context>
    <name>TonightPage</name>
    <message>
        <source>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Nacht vom %2 zum %3&lt;br&gt;Zeiten in %4&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Night of %2 to %3&lt;br&gt;Times in %4&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Sonne&lt;/b&gt;&lt;table width=&quot;100%&quot; cellspacing=&quot;0&quot;&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Sun&lt;/b&gt;&lt;table width=&quot;100%&quot; cellspacing=&quot;0&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;Die Sonne geht nicht unter.&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;The Sun does not set.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;Die Sonne geht nicht auf.&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;The Sun does not rise.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>Untergang</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;Ende der Dämmerung:&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;End of twilight:&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>bürgerlich (−6°)</source>
        <translation>civil (−6°)</translation>
    </message>
    <message>
        <source>nautisch (−12°)</source>
        <translation>nautical (−12°)</translation>
    </message>
    <message>
        <source>astronomisch (−18°)</source>
        <translation>astronomical (−18°)</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;Beginn der Dämmerung:&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;Start of twilight:&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>astronomisch</source>
        <translation>astronomical</translation>
    </message>
    <message>
        <source>nautisch</source>
        <translation>nautical</translation>
    </message>
    <message>
        <source>bürgerlich</source>
        <translation>civil</translation>
    </message>
    <message>
        <source>Aufgang</source>
        <translation>Rise</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Mond&lt;/b&gt;, zu %1&amp;nbsp;% beleuchtet&lt;table width=&quot;100%&quot; cellspacing=&quot;0&quot;&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Moon&lt;/b&gt;, %1&amp;nbsp;% illuminated&lt;table width=&quot;100%&quot; cellspacing=&quot;0&quot;&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;Der Mond geht in dieser Nacht nicht unter.&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;The Moon does not set this night.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;Der Mond geht in dieser Nacht nicht auf.&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;The Moon does not rise this night.&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>Höchststand</source>
        <translation>Highest</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Planeten&lt;/b&gt;&lt;table width=&quot;100%&quot; cellspacing=&quot;0&quot;&gt;&lt;tr&gt;&lt;td&gt;&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;Aufg.&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;Kulm.&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;Unterg.&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;dunkel&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Planets&lt;/b&gt;&lt;table width=&quot;100%&quot; cellspacing=&quot;0&quot;&gt;&lt;tr&gt;&lt;td&gt;&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;Rise&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;Trans.&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;Set&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;dark&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;td colspan=&quot;3&quot; align=&quot;right&quot;&gt;&amp;nbsp;geht nicht auf&lt;/td&gt;</source>
        <translation>&lt;td colspan=&quot;3&quot; align=&quot;right&quot;&gt;&amp;nbsp;does not rise&lt;/td&gt;</translation>
    </message>
    <message>
        <source>&lt;td colspan=&quot;3&quot; align=&quot;right&quot;&gt;&amp;nbsp;geht nicht unter, Kulm. %1&lt;/td&gt;</source>
        <translation>&lt;td colspan=&quot;3&quot; align=&quot;right&quot;&gt;&amp;nbsp;does not set, trans. %1&lt;/td&gt;</translation>
    </message>
    <message>
        <source>„dunkel“: mindestens 5° hoch, während die Sonne mehr als 12° unter dem Horizont steht.</source>
        <translation>“dark”: at least 5° high while the Sun stands more than 12° below the horizon.</translation>
    </message>
    <message>
        <source>Die Sonne sinkt in dieser Nacht nicht 12° unter den Horizont: keine dunkle Nacht.</source>
        <translation>The Sun does not sink 12° below the horizon this night: no dark night.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;small&gt;Zeiten aus den genauen Örtern von Sonne, Mond und Planeten (ERFA, mit Lichtlaufzeit, Aberration und ΔT; Refraktion 34′, Halbmesser von Sonne und Mond, Parallaxe des Mondes). Sie stimmen auf etwa eine Minute. Ein Ereignis kurz nach dem Ende der Nacht steht mit seinem Datum.&lt;/small&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;small&gt;Times from the exact places of the Sun, the Moon and the planets (ERFA, with light time, aberration and ΔT; refraction 34′, the semidiameters of the Sun and the Moon, the Moon’s parallax). They hold to about a minute. An event shortly after the end of the night stands with its date.&lt;/small&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>yes</translation>
    </message>
</context>
</TS>
