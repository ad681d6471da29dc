<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>CurveFit</name>
    <message>
        <source>Error in GaussJordan: matrix is singular</source>
        <translation>Fehler in GaussJordan: die Matrix ist singulär</translation>
    </message>
    <message>
        <source>Error in GaussJordan2: matrix is singular</source>
        <translation>Fehler in GaussJordan2: die Matrix ist singulär</translation>
    </message>
    <message>
        <source>PolyFit called with less than one term</source>
        <translation>PolyFit mit weniger als einem Term aufgerufen</translation>
    </message>
    <message>
        <source>PolyFit called with less than two points</source>
        <translation>PolyFit mit weniger als zwei Punkten aufgerufen</translation>
    </message>
    <message>
        <source>PolyFit called with fewer values than points</source>
        <translation>PolyFit mit weniger Werten als Punkten aufgerufen</translation>
    </message>
    <message>
        <source>Logical Error</source>
        <translation>Logischer Fehler</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>A subject has no tube with point index %1</source>
        <translation>Eine Probe hat kein Röhrchen mit dem Punktindex %1</translation>
    </message>
    <message>
        <source>&apos;%s&apos; is not a valid integer value</source>
        <translation>&apos;%s&apos; ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>a subject block needs CriteriaType 0 or 1, not %d</source>
        <translation>ein Probenblock braucht CriteriaType 0 oder 1, nicht %d</translation>
    </message>
    <message>
        <source>%d wells are more than a subject of CriteriaType %d holds (%d)</source>
        <translation>%d Vertiefungen sind mehr, als eine Probe mit CriteriaType %d umfasst (%d)</translation>
    </message>
    <message>
        <source>a standard block needs CriteriaType 2, not %d</source>
        <translation>ein Standardblock braucht CriteriaType 2, nicht %d</translation>
    </message>
    <message>
        <source>%d wells are more than a standard replicate set holds (%d)</source>
        <translation>%d Vertiefungen sind mehr, als eine Standardreihe umfasst (%d)</translation>
    </message>
    <message>
        <source>a block of an unassigned well holds exactly one well, not %d</source>
        <translation>ein Block einer nicht belegten Vertiefung umfasst genau eine Vertiefung, nicht %d</translation>
    </message>
    <message>
        <source>the well %s lies outside the plate (columns 1 to 12, rows 1 to 8)</source>
        <translation>die Vertiefung %s liegt außerhalb der Platte (Spalten 1 bis 12, Zeilen 1 bis 8)</translation>
    </message>
    <message>
        <source>the well %s is already in [Cell%d]</source>
        <translation>die Vertiefung %s steht bereits in [Cell%d]</translation>
    </message>
    <message>
        <source>the well %s occurs twice in the block</source>
        <translation>die Vertiefung %s kommt im Block zweimal vor</translation>
    </message>
    <message>
        <source>the wells do not form full rows: row %s has no well in column %d</source>
        <translation>die Vertiefungen bilden keine vollständigen Zeilen: Zeile %s hat keine Vertiefung in Spalte %d</translation>
    </message>
    <message>
        <source>the wells do not form full rows of one width: row %s has %d wells, row A has %d</source>
        <translation>die Vertiefungen bilden keine vollständigen Zeilen gleicher Breite: Zeile %s hat %d Vertiefungen, Zeile A hat %d</translation>
    </message>
    <message>
        <source>the file holds no plate (no [GeneralInfo] and no [Cell] section)</source>
        <translation>die Datei enthält keine Platte (kein Abschnitt [GeneralInfo] und kein Abschnitt [Cell])</translation>
    </message>
    <message>
        <source>[Cell%d] is missing: the blocks must be numbered 0 to %d without gaps</source>
        <translation>[Cell%d] fehlt: die Blöcke müssen lückenlos von 0 bis %d nummeriert sein</translation>
    </message>
    <message>
        <source>Cannot open &quot;%s&quot;: %s</source>
        <translation>„%s“ kann nicht geöffnet werden: %s</translation>
    </message>
    <message>
        <source>Cannot open &quot;%s&quot;: there is not enough memory to read it</source>
        <translation>„%s“ kann nicht geöffnet werden: der Speicher reicht nicht aus, um die Datei zu lesen</translation>
    </message>
    <message>
        <source>Argument out of range: %d is no TMaterialDirection</source>
        <translation>Argument außerhalb des Bereichs: %d ist keine TMaterialDirection</translation>
    </message>
    <message>
        <source>The src columns not match</source>
        <translation>Die Spalten der Quelle passen nicht</translation>
    </message>
    <message>
        <source>more wells than any group holds (%d)</source>
        <translation>mehr Vertiefungen, als eine Gruppe umfassen kann (%d)</translation>
    </message>
    <message>
        <source>%s: &apos;%s&apos; is not a valid integer value</source>
        <translation>%s: &apos;%s&apos; ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>: the block has no BlockType line</source>
        <translation>: der Block hat keine Zeile BlockType</translation>
    </message>
    <message>
        <source>%s: the block number %d occurs twice</source>
        <translation>%s: die Blocknummer %d kommt zweimal vor</translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Ungültiges Argument für die Datumsberechnung</translation>
    </message>
    <message>
        <source>Unable to convert %s.</source>
        <translation>%s kann nicht konvertiert werden.</translation>
    </message>
    <message>
        <source>Argument out of range: %d is no TCriteriaMaterial</source>
        <translation>Argument außerhalb des Bereichs: %d ist kein TCriteriaMaterial</translation>
    </message>
    <message>
        <source>Standard set %1, %2: the value is missing.</source>
        <translation>Standardreihe %1, %2: der Wert fehlt.</translation>
    </message>
    <message>
        <source>Standard set %1 from %2, %3: the well is missing.</source>
        <translation>Standardreihe %1 ab %2, %3: die Vertiefung fehlt.</translation>
    </message>
    <message>
        <source>Standard set %1, %2: the value is not a number.</source>
        <translation>Standardreihe %1, %2: der Wert ist keine Zahl.</translation>
    </message>
    <message>
        <source>Standard %1 in %2 (set %3): the value is not a number.</source>
        <translation>Standard %1 in %2 (Reihe %3): der Wert ist keine Zahl.</translation>
    </message>
    <message>
        <source>Standard set %1 holds %2 values; a set holds S0 to S3.</source>
        <translation>Standardreihe %1 enthält %2 Werte; eine Reihe enthält S0 bis S3.</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Gleitkommadivision durch Null</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ungültige Gleitkommaoperation</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Gleitkommaüberlauf</translation>
    </message>
    <message>
        <source>Item not found</source>
        <translation>Element nicht gefunden</translation>
    </message>
    <message>
        <source>Duplicates not allowed</source>
        <translation>Duplikate sind nicht zulässig</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Listenindex außerhalb des gültigen Bereichs (%1)</translation>
    </message>
    <message>
        <source>&apos;%s&apos; is not a valid integer value</source>
        <translation>&apos;%s&apos; ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>The language catalog %1 cannot be opened</source>
        <translation>Der Sprachkatalog %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>The language catalog %1 is not valid: %2</source>
        <translation>Der Sprachkatalog %1 ist ungültig: %2</translation>
    </message>
    <message>
        <source>The language catalog %1 lists a culture without a name</source>
        <translation>Der Sprachkatalog %1 führt eine Sprache ohne Namen auf</translation>
    </message>
    <message>
        <source>The language catalog %1 lists no culture</source>
        <translation>Der Sprachkatalog %1 führt keine Sprache auf</translation>
    </message>
    <message>
        <source>Invalid lock name &quot;%1&quot;.</source>
        <translation>Ungültiger Sperrname „%1“.</translation>
    </message>
    <message>
        <source>No runtime folder for the lock &quot;%1&quot;.</source>
        <translation>Kein Laufzeitordner für die Sperre „%1“.</translation>
    </message>
    <message>
        <source>Cannot open the lock file %1: %2</source>
        <translation>Die Sperrdatei %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot lock %1: %2</source>
        <translation>%1 kann nicht gesperrt werden: %2</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;: the settings key is empty</source>
        <translation>Daten für &apos;%1&apos; konnten nicht gespeichert werden: der Einstellungsschlüssel ist leer</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos; in %2</source>
        <translation>Daten für &apos;%1&apos; konnten nicht in %2 gespeichert werden</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>die Datei kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>the file is larger than %1 bytes, far more than a plate file holds</source>
        <translation>die Datei ist größer als %1 Bytes, weit mehr, als eine Plattendatei enthält</translation>
    </message>
    <message>
        <source>file to open is a directory</source>
        <translation>die zu öffnende Datei ist ein Ordner</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>Cannot create &quot;%s&quot;: %s</source>
        <translation>„%s“ kann nicht angelegt werden: %s</translation>
    </message>
    <message>
        <source>Cannot write &quot;%s&quot;: %s</source>
        <translation>„%s“ kann nicht geschrieben werden: %s</translation>
    </message>
    <message>
        <source>Cannot register an empty instance of %1</source>
        <translation>Eine leere Instanz von %1 kann nicht registriert werden</translation>
    </message>
    <message>
        <source>Cannot register %1 after the container was built</source>
        <translation>%1 kann nach dem Aufbau des Containers nicht mehr registriert werden</translation>
    </message>
    <message>
        <source>%1 is already registered</source>
        <translation>%1 ist bereits registriert</translation>
    </message>
    <message>
        <source>Cannot resolve %1: the container is not built</source>
        <translation>%1 kann nicht aufgelöst werden: der Container ist nicht aufgebaut</translation>
    </message>
    <message>
        <source>Cannot resolve type: %1</source>
        <translation>Typ kann nicht aufgelöst werden: %1</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>Printer selected is not valid</source>
        <translation>Der gewählte Drucker ist ungültig</translation>
    </message>
</context>
<context>
    <name>Quenlow</name>
    <message>
        <source>Cannot add a nil instance</source>
        <translation>Eine leere Instanz kann nicht hinzugefügt werden</translation>
    </message>
    <message>
        <source>Genric Item already registered</source>
        <translation>Element bereits registriert</translation>
    </message>
    <message>
        <source>[%1]Method ID is already exists</source>
        <translation>[%1]Methoden-ID existiert bereits</translation>
    </message>
    <message>
        <source>&apos;%s&apos; is not a valid boolean value</source>
        <translation>&apos;%s&apos; ist kein gültiger Wahrheitswert</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>The band %1 has no record source &quot;%2&quot;.</source>
        <translation>Der Bereich %1 hat keine Datenquelle „%2“.</translation>
    </message>
    <message>
        <source>The subreport %1 shows no page &quot;%2&quot;.</source>
        <translation>Der Unterbericht %1 zeigt keine Seite „%2“.</translation>
    </message>
    <message>
        <source>A new page could not be started.</source>
        <translation>Eine neue Seite konnte nicht begonnen werden.</translation>
    </message>
    <message>
        <source>The report has no page to write.</source>
        <translation>Der Bericht hat keine Seite zum Schreiben.</translation>
    </message>
    <message>
        <source>The PDF could not be written.</source>
        <translation>Das PDF konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Cannot create the file %1: %2</source>
        <translation>Die Datei %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot write the file %1: %2</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The report has no page to print.</source>
        <translation>Der Bericht hat keine Seite zum Drucken.</translation>
    </message>
    <message>
        <source>The printer %1 cannot print.</source>
        <translation>Der Drucker %1 kann nicht drucken.</translation>
    </message>
    <message>
        <source>The printer %1 did not finish the job.</source>
        <translation>Der Drucker %1 hat den Auftrag nicht abgeschlossen.</translation>
    </message>
</context>
<context>
    <name>TTestPropertyInputs</name>
    <message>
        <source>Test Date:</source>
        <translation>Testdatum:</translation>
    </message>
    <message>
        <source>select a date</source>
        <translation>Datum auswählen</translation>
    </message>
    <message>
        <source>&amp;Test Number:</source>
        <translation>&amp;Laufnummer:</translation>
    </message>
    <message>
        <source>&amp;Kit Batch Number:</source>
        <translation>&amp;Kit-Charge:</translation>
    </message>
    <message>
        <source>O&amp;perator:</source>
        <translation>&amp;Bediener:</translation>
    </message>
</context>
<context>
    <name>TsvcI18n</name>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
</context>
<context>
    <name>TvAbout</name>
    <message>
        <source>About Tessaly</source>
        <translation>Über Tessaly</translation>
    </message>
    <message>
        <source>Tessaly

Version %1
Copyright © Vornhalt. All rights reserved.</source>
        <translation>Tessaly

Version %1
Copyright © Vornhalt. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>End User License Agreement</source>
        <translation>Endbenutzer-Lizenzvertrag</translation>
    </message>
    <message>
        <source>Read the %1</source>
        <translation>Lesen Sie den %1</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>TvChoiceStore</name>
    <message>
        <source>The settings could not be saved; this choice will not be known next time.</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden; diese Auswahl wird beim nächsten Mal nicht mehr bekannt sein.</translation>
    </message>
</context>
<context>
    <name>TvEula</name>
    <message>
        <source>Tessaly - End User License Agreement</source>
        <translation>Tessaly - Endbenutzer-Lizenzvertrag</translation>
    </message>
    <message>
        <source>Review and accept the Software License Terms</source>
        <translation>Lesen und akzeptieren Sie die Software-Lizenzbedingungen</translation>
    </message>
    <message>
        <source>I &amp;Agree</source>
        <translation>Ich &amp;stimme zu</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>End User License Agreement</source>
        <translation>Endbenutzer-Lizenzvertrag</translation>
    </message>
    <message>
        <source>NOTICE TO USER: --------</source>
        <translation>HINWEIS AN DEN BENUTZER: --------</translation>
    </message>
</context>
<context>
    <name>TvI18n</name>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>Date format:</source>
        <translation>Datumsformat:</translation>
    </message>
</context>
<context>
    <name>TvI18nDlg</name>
    <message>
        <source>Please select the following options:</source>
        <translation>Bitte wählen Sie die folgenden Optionen:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>TvMain</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>The standards failed quality control; there is no report to print.</source>
        <translation>Die Standards haben die Qualitätskontrolle nicht bestanden; es gibt keinen Bericht zu drucken.</translation>
    </message>
    <message>
        <source>Export Data</source>
        <translation>Daten-Export</translation>
    </message>
    <message>
        <source>Result Export</source>
        <translation>Ergebnis-Export</translation>
    </message>
    <message>
        <source>Recent Tests</source>
        <translation>Zuletzt geöffnete Tests</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Speichern &amp;unter</translation>
    </message>
    <message>
        <source>O&amp;ption</source>
        <translation>O&amp;ptionen</translation>
    </message>
    <message>
        <source>Abou&amp;t</source>
        <translation>Inf&amp;o</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>&amp;New Test</source>
        <translation>&amp;Neuer Test</translation>
    </message>
    <message>
        <source>Manual Data Entry</source>
        <translation>Manuelle Dateneingabe</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Belegung</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Vorgabe</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>View Names</source>
        <translation>Probennamen</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Auswertung</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>To Clipboard</source>
        <translation>In die Zwischenablage</translation>
    </message>
    <message>
        <source>To CSV File</source>
        <translation>In CSV-Datei</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Analyze Result</source>
        <translation>Auswertung</translation>
    </message>
    <message>
        <source>Test Date</source>
        <translation>Testdatum</translation>
    </message>
    <message>
        <source>Test number</source>
        <translation>Laufnummer</translation>
    </message>
    <message>
        <source>Kit-Batch number</source>
        <translation>Kit-Charge</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Bediener</translation>
    </message>
    <message>
        <source>No properties have been defined.</source>
        <translation>Es sind keine Testeigenschaften angegeben.</translation>
    </message>
    <message>
        <source>Click here to edit.</source>
        <translation>Hier klicken zum Bearbeiten.</translation>
    </message>
    <message>
        <source>All contents will be deleted. Are you sure?</source>
        <translation>Alle Inhalte werden gelöscht. Sind Sie sicher?</translation>
    </message>
    <message>
        <source>No free file name for %1</source>
        <translation>Kein freier Dateiname für %1</translation>
    </message>
</context>
<context>
    <name>TvMtrlResult</name>
    <message>
        <source>No standard curve: the subjects are neither converted nor interpreted.</source>
        <translation>Keine Standardkurve: die Proben werden weder umgerechnet noch bewertet.</translation>
    </message>
    <message>
        <source>The subjects could not be calculated.</source>
        <translation>Die Proben konnten nicht berechnet werden.</translation>
    </message>
    <message>
        <source>Subject %1 could not be calculated.</source>
        <translation>Probe %1 konnte nicht berechnet werden.</translation>
    </message>
    <message>
        <source>Subject %1, well %2 (%3): the OD is 0 or below and has no IU/mL.</source>
        <translation>Probe %1, Vertiefung %2 (%3): die OD ist 0 oder kleiner und ergibt keine IU/mL.</translation>
    </message>
    <message>
        <source>Subject %1, well %2 (%3): the OD gives no IU/mL.</source>
        <translation>Probe %1, Vertiefung %2 (%3): aus der OD ergibt sich keine IU/mL.</translation>
    </message>
</context>
<context>
    <name>TvOption</name>
    <message>
        <source>Tessaly Option</source>
        <translation>Tessaly-Optionen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>TvRawdata</name>
    <message>
        <source>Invalid format on clipboard. Failed to paste into grid.</source>
        <translation>Ungültiges Format in der Zwischenablage. Einfügen in die Tabelle fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The clipboard source does not match the expected column or row.</source>
        <translation>Der Inhalt der Zwischenablage passt nicht zur erwarteten Spalte oder Zeile.</translation>
    </message>
    <message>
        <source>The clipboard source has different columns count. Failed to paste into grid.</source>
        <translation>Der Inhalt der Zwischenablage hat eine abweichende Spaltenzahl. Einfügen in die Tabelle fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The clipboard source contains more then items than the column or row. Do you wish to proceed?</source>
        <translation>Die Zwischenablage enthält mehr Einträge, als die Spalte oder Zeile aufnehmen kann. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Well %1 needs a number. Type one with the decimal separator &quot;%2&quot;, or press Esc to keep the well&apos;s value.</source>
        <translation>Die Vertiefung %1 braucht eine Zahl. Geben Sie eine mit dem Dezimaltrennzeichen „%2“ ein, oder drücken Sie Esc, um den Wert der Vertiefung zu behalten.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in well %2 is not a number. Type a number with the decimal separator &quot;%3&quot;, or press Esc to keep the well&apos;s value.</source>
        <translation>„%1“ in der Vertiefung %2 ist keine Zahl. Geben Sie eine Zahl mit dem Dezimaltrennzeichen „%3“ ein, oder drücken Sie Esc, um den Wert der Vertiefung zu behalten.</translation>
    </message>
</context>
<context>
    <name>TvRawdataFmt</name>
    <message>
        <source>Standards</source>
        <translation>Standards</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Proben</translation>
    </message>
    <message>
        <source>Clear All %s</source>
        <translation>Alle %s löschen</translation>
    </message>
    <message>
        <source> Orientation</source>
        <translation>-Ausrichtung</translation>
    </message>
    <message>
        <source>Manual Data Format</source>
        <translation>Manuelles Datenformat</translation>
    </message>
    <message>
        <source>Item Type</source>
        <translation>Elementtyp</translation>
    </message>
    <message>
        <source>Subject Samples</source>
        <translation>Patientenproben</translation>
    </message>
    <message>
        <source>Samples Type</source>
        <translation>Probentyp</translation>
    </message>
    <message>
        <source>Tubes (Nil, Antigen)</source>
        <translation>Röhrchen (Nil, Antigen)</translation>
    </message>
    <message>
        <source>Tubes (Nil, Antigen, Mitogen)</source>
        <translation>Röhrchen (Nil, Antigen, Mitogen)</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Beliebig</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>Samples Orientation</source>
        <translation>Proben-Ausrichtung</translation>
    </message>
</context>
<context>
    <name>TvReport</name>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Printer Properties</source>
        <translation>Druckereigenschaften</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>All Subjects (Group Report)</source>
        <translation>Alle Proben (Gruppenbericht)</translation>
    </message>
    <message>
        <source>All Subjects (Individual Report)</source>
        <translation>Alle Proben (Einzelberichte)</translation>
    </message>
    <message>
        <source>Single Subject Report</source>
        <translation>Bericht einer Probe</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Choose a subject to show its report.</source>
        <translation>Wählen Sie eine Probe, um ihren Bericht anzuzeigen.</translation>
    </message>
    <message>
        <source>The plate holds no subject results, so this report has nothing to show.</source>
        <translation>Die Platte enthält keine Probenergebnisse; dieser Bericht hat nichts anzuzeigen.</translation>
    </message>
    <message>
        <source>No printer is available. Install a printer or save the report as PDF.</source>
        <translation>Kein Drucker verfügbar. Installieren Sie einen Drucker oder speichern Sie den Bericht als PDF.</translation>
    </message>
    <message>
        <source>No free file name could be made for %1.</source>
        <translation>Für %1 konnte kein freier Dateiname gebildet werden.</translation>
    </message>
    <message>
        <source>The file %1 would lie outside the PDF folder.</source>
        <translation>Die Datei %1 läge außerhalb des PDF-Ordners.</translation>
    </message>
    <message>
        <source>Cannot create the file %1: %2</source>
        <translation>Die Datei %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>The PDF folder %1 does not exist.</source>
        <translation>Der PDF-Ordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>The PDF of %1 could not be written.</source>
        <translation>Das PDF von %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Nil control must be ≤ 8.0 IU/mL for a subject to have a valid Tessaly result.&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Nil level is the subject&apos;s background response; it is subtracted from the TB Antigen result. Fewer than 0.25% of subjects in clinical studies had a Nil level above 8.0 IU/mL.&lt;br&gt;&lt;br&gt;The cut-off of the Marevo test is 0.35 IU/mL above Nil, with TB Antigen minus Nil at least 25% of the Nil value; above it, infection with &lt;i&gt;M. tuberculosis&lt;/i&gt; is likely.&lt;br&gt;&lt;br&gt;The size of the measured level does not show the stage or degree of infection, the level of immune responsiveness, or the likelihood of progression to active disease. A positive result does not show active disease: when disease is suspected, chest X-ray and sputum examination serve to confirm or exclude it.&lt;br&gt;&lt;br&gt;A Mitogen control tube may be added when a poor response because of immunosuppression is suspected.&lt;br&gt;&lt;br&gt;More is found in the interpretation section of the Marevo package insert.</source>
        <translation>&lt;b&gt;Der Nil-Wert muss ≤ 8,0 IU/mL sein, damit eine Probe ein gültiges Tessaly-Ergebnis hat.&lt;/b&gt;&lt;br&gt;&lt;br&gt;Der Nil-Wert ist die Hintergrundreaktion der Probe; er wird vom TB-Antigen-Ergebnis abgezogen. Weniger als 0,25 % der Proben in klinischen Studien hatten einen Nil-Wert über 8,0 IU/mL.&lt;br&gt;&lt;br&gt;Der Grenzwert des Marevo-Tests liegt bei 0,35 IU/mL über Nil, wobei TB-Antigen minus Nil mindestens 25 % des Nil-Werts betragen muss; darüber ist eine Infektion mit &lt;i&gt;M. tuberculosis&lt;/i&gt; wahrscheinlich.&lt;br&gt;&lt;br&gt;Die Höhe des gemessenen Werts zeigt weder Stadium oder Ausmaß der Infektion noch die Stärke der Immunantwort oder die Wahrscheinlichkeit des Fortschreitens zur aktiven Erkrankung. Ein positives Ergebnis zeigt keine aktive Erkrankung: Bei Verdacht auf eine Erkrankung dienen Röntgenaufnahme des Thorax und Sputumuntersuchung zu ihrer Bestätigung oder ihrem Ausschluss.&lt;br&gt;&lt;br&gt;Ein Mitogen-Kontrollröhrchen kann hinzugefügt werden, wenn eine schwache Reaktion infolge einer Immunsuppression vermutet wird.&lt;br&gt;&lt;br&gt;Mehr dazu im Abschnitt zur Auswertung der Packungsbeilage des Marevo-Tests.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Nil control must be ≤ 8.0 IU/mL and Mitogen - Nil must be ≥ 0.5 IU/mL OR TB Antigen - nil must be ≥ 0.35 IU/mL for a subject to have a valid Tessaly result.&lt;/b&gt;&lt;br&gt;&lt;br&gt;The Mitogen control usually gives the greatest response. An OD above the reader&apos;s measuring limit does not affect the interpretation. The Nil level is the subject&apos;s background response; it is subtracted from the TB Antigen and Mitogen results. Fewer than 0.25% of subjects in clinical studies had a Nil level above 8.0 IU/mL.&lt;br&gt;&lt;br&gt;The cut-off of the Marevo test is 0.35 IU/mL above Nil, with TB Antigen minus Nil at least 25% of the Nil value; above it, infection with &lt;i&gt;M. tuberculosis&lt;/i&gt; is likely.&lt;br&gt;&lt;br&gt;The size of the measured level does not show the stage or degree of infection, the level of immune responsiveness, or the likelihood of progression to active disease. A positive result does not show active disease: when disease is suspected, chest X-ray and sputum examination serve to confirm or exclude it.&lt;br&gt;&lt;br&gt;More is found in the interpretation section of the Marevo package insert.</source>
        <translation>&lt;b&gt;Der Nil-Wert muss ≤ 8,0 IU/mL sein und Mitogen - Nil ≥ 0,5 IU/mL ODER TB-Antigen - Nil ≥ 0,35 IU/mL, damit eine Probe ein gültiges Tessaly-Ergebnis hat.&lt;/b&gt;&lt;br&gt;&lt;br&gt;Die Mitogen-Kontrolle gibt gewöhnlich die stärkste Reaktion. Eine OD über der Messgrenze des Lesegeräts beeinflusst die Auswertung nicht. Der Nil-Wert ist die Hintergrundreaktion der Probe; er wird von den Ergebnissen für TB-Antigen und Mitogen abgezogen. Weniger als 0,25 % der Proben in klinischen Studien hatten einen Nil-Wert über 8,0 IU/mL.&lt;br&gt;&lt;br&gt;Der Grenzwert des Marevo-Tests liegt bei 0,35 IU/mL über Nil, wobei TB-Antigen minus Nil mindestens 25 % des Nil-Werts betragen muss; darüber ist eine Infektion mit &lt;i&gt;M. tuberculosis&lt;/i&gt; wahrscheinlich.&lt;br&gt;&lt;br&gt;Die Höhe des gemessenen Werts zeigt weder Stadium oder Ausmaß der Infektion noch die Stärke der Immunantwort oder die Wahrscheinlichkeit des Fortschreitens zur aktiven Erkrankung. Ein positives Ergebnis zeigt keine aktive Erkrankung: Bei Verdacht auf eine Erkrankung dienen Röntgenaufnahme des Thorax und Sputumuntersuchung zu ihrer Bestätigung oder ihrem Ausschluss.&lt;br&gt;&lt;br&gt;Mehr dazu im Abschnitt zur Auswertung der Packungsbeilage des Marevo-Tests.</translation>
    </message>
    <message numerus="yes">
        <source>The PDF of %n subject(s) could not be written; the other PDFs were saved.</source>
        <translation>
            <numerusform>Das PDF von %n Probe konnte nicht geschrieben werden; die anderen PDFs wurden gespeichert.</numerusform>
            <numerusform>Die PDFs von %n Proben konnten nicht geschrieben werden; die anderen PDFs wurden gespeichert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weitere</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>No PDF could be written.</source>
        <translation>Es konnte kein PDF geschrieben werden.</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>C&amp;opies:</source>
        <translation>&amp;Kopien:</translation>
    </message>
    <message>
        <source>&amp;Save as PDF</source>
        <translation>Als &amp;PDF speichern</translation>
    </message>
    <message>
        <source>Print Standard Curve and Plate &amp;Formatting</source>
        <translation>Standardkurve und Platten&amp;belegung drucken</translation>
    </message>
    <message>
        <source>S&amp;ubject:</source>
        <translation>P&amp;robe:</translation>
    </message>
</context>
<context>
    <name>TvStartup</name>
    <message>
        <source>The program was asked to end, but the open test could not be saved, so the program keeps running.

%1</source>
        <translation>Das Programm sollte beendet werden, doch der geöffnete Test konnte nicht gespeichert werden; das Programm läuft daher weiter.

%1</translation>
    </message>
    <message>
        <source>The visual style &quot;Light&quot; cannot be set.</source>
        <translation>Der Darstellungsstil „Light“ kann nicht eingestellt werden.</translation>
    </message>
    <message>
        <source>No log can be kept in %1.</source>
        <translation>In %1 kann kein Protokoll geführt werden.</translation>
    </message>
    <message>
        <source>The document folders cannot be made in %1.</source>
        <translation>Die Dokumentordner können in %1 nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The program cannot write into your home folder:

%1

It goes on; tests and reports can be saved where you choose.</source>
        <translation>Das Programm kann nicht in Ihren Benutzerordner schreiben:

%1

Es läuft weiter; Tests und Berichte können Sie an einem Ort Ihrer Wahl speichern.</translation>
    </message>
    <message>
        <source>An older window of the program is still open: it was asked to end, but it could not save its test, so it keeps the test and stays.

%1</source>
        <translation>Ein älteres Fenster des Programms ist noch geöffnet: Es wurde gebeten, sich zu beenden, konnte seinen Test aber nicht speichern. Es behält den Test und bleibt geöffnet.

%1</translation>
    </message>
    <message>
        <source>Only one end-request handler may be installed.</source>
        <translation>Es darf nur eine Behandlung von Beendigungsanfragen installiert sein.</translation>
    </message>
    <message>
        <source>Cannot create the end-request socket.</source>
        <translation>Der Socket für Beendigungsanfragen kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>An older window of the program is still open and waits for an answer to a question: it ends once the question is answered. A test it had not saved is kept, and this window tells you where.</source>
        <translation>Ein älteres Fenster des Programms ist noch geöffnet und wartet auf die Antwort auf eine Frage: Es beendet sich, sobald die Frage beantwortet ist. Einen nicht gespeicherten Test sichert es, und dieses Fenster sagt Ihnen, wo.</translation>
    </message>
    <message>
        <source>An older window of the program was asked to end while its test was not saved. The test was kept in:

%1</source>
        <translation>Ein älteres Fenster des Programms wurde gebeten, sich zu beenden, während sein Test nicht gespeichert war. Der Test wurde gesichert in:

%1</translation>
    </message>
</context>
<context>
    <name>TvStdResult</name>
    <message>
        <source>ELISA Results</source>
        <translation>ELISA-Ergebnisse</translation>
    </message>
    <message>
        <source>Intercept:</source>
        <translation>Achsenabschnitt:</translation>
    </message>
    <message>
        <source>Slope:</source>
        <translation>Steigung:</translation>
    </message>
    <message>
        <source>Correlation Coefficient:</source>
        <translation>Korrelationskoeffizient:</translation>
    </message>
    <message>
        <source>Calculated Plots:</source>
        <translation>Berechnete Kurve:</translation>
    </message>
</context>
<context>
    <name>TvTestProperty</name>
    <message>
        <source>Test Property</source>
        <translation>Testeigenschaften</translation>
    </message>
    <message>
        <source>Save to change</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>TvTestPropertyDlg</name>
    <message>
        <source>Test property</source>
        <translation>Testeigenschaften</translation>
    </message>
    <message>
        <source>Type the information of the test which contains Test Date, Test Number, Kit batch Number and an Operator.</source>
        <translation>Geben Sie die Angaben zum Test ein: Testdatum, Laufnummer, Kit-Charge und Bediener.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>TvViewNames</name>
    <message>
        <source>To edit the view names on the each cells, press enter or double click the cell and then edit it.<byte value="xd"/>
Prefix: %s</source>
        <translation>Zum Bearbeiten eines Probennamens die Eingabetaste drücken oder auf die Zelle doppelklicken.<byte value="xd"/>
Präfix: %s</translation>
    </message>
    <message>
        <source>Edit view names</source>
        <translation>Probennamen bearbeiten</translation>
    </message>
    <message>
        <source>To edit the view names on the each cells, press enter or double click the cell and then edit it.</source>
        <translation>Zum Bearbeiten eines Probennamens die Eingabetaste drücken oder auf die Zelle doppelklicken.</translation>
    </message>
    <message>
        <source>New prefix</source>
        <translation>Neues Präfix</translation>
    </message>
    <message>
        <source>This will appear on front of each cells. To apply prefix press enter.</source>
        <translation>Wird jedem Namen vorangestellt. Zum Übernehmen die Eingabetaste drücken.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>ribbon.main</name>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Recent test</source>
        <translation>Zuletzt geöffneter Test</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open an existing Test.</source>
        <translation>Einen gespeicherten Test öffnen.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save the current test.</source>
        <translation>Den aktuellen Test speichern.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Saves test under another name.</source>
        <translation>Den Test unter einem anderen Namen speichern.</translation>
    </message>
    <message>
        <source>Quillmark</source>
        <translation>Quillmark</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Change options</source>
        <translation>Optionen ändern</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Insert Clipboard contents</source>
        <translation>Inhalt der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>New test</source>
        <translation>Neuer Test</translation>
    </message>
    <message>
        <source>Create New Test</source>
        <translation>Einen neuen Test anlegen</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>Clear all cells</source>
        <translation>Alle Zellen löschen</translation>
    </message>
    <message>
        <source>The contents of all cells are cleared.</source>
        <translation>Der Inhalt aller Zellen wird gelöscht.</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Shows the properties of the current test.</source>
        <translation>Zeigt die Eigenschaften des aktuellen Tests.</translation>
    </message>
    <message>
        <source>Manual Data Entry</source>
        <translation>Manuelle Dateneingabe</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Belegung</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Vorgabe</translation>
    </message>
    <message>
        <source>Default Format</source>
        <translation>Standardbelegung</translation>
    </message>
    <message>
        <source>Converts a cells to a table with its format.</source>
        <translation>Belegt die Zellen nach dem Standardschema.</translation>
    </message>
    <message>
        <source>Tubes (Nil, Antigen)</source>
        <translation>Röhrchen (Nil, Antigen)</translation>
    </message>
    <message>
        <source>Tubes (Nil, Antigen, Mitogen)</source>
        <translation>Röhrchen (Nil, Antigen, Mitogen)</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Converts a cells to a table with its own format.</source>
        <translation>Belegt die Zellen nach eigenem Schema.</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>View Names</source>
        <translation>Probennamen</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Auswertung</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Results Export</source>
        <translation>Ergebnis-Export</translation>
    </message>
    <message>
        <source>To Clipboard</source>
        <translation>In die Zwischenablage</translation>
    </message>
    <message>
        <source>To CSV File</source>
        <translation>In CSV-Datei</translation>
    </message>
    <message>
        <source>Data Export</source>
        <translation>Daten-Export</translation>
    </message>
</context>
</TS>
