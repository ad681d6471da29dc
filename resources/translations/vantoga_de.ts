<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>GuardedRun</name>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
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
</TS>
