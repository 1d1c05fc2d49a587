<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>FrmTime</name>
    <message>
        <source>Start Date</source>
        <translation>Date début</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>or</source>
        <translation>ou</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>Date fin</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calculer</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Infos</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Current Date</source>
        <translation>Date du jour</translation>
    </message>
    <message>
        <source>Last Selected</source>
        <translation>Dernière</translation>
    </message>
    <message>
        <source>AutoClipCopy</source>
        <translation>Copie automatique</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Week %1 of year %2</source>
        <translation>Semaine %1 de l'année %2</translation>
    </message>
    <message>
        <source>Day %1 of year %2</source>
        <translation>Jour %1 de l'année %2</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 jours</translation>
    </message>
    <message>
        <source>%1 weeks and %2 days</source>
        <translation>%1 semaines et %2 jours</translation>
    </message>
    <message>
        <source>Please enter a valid date between January 1, 100 A.D. and December 31, 9999 A.D.</source>
        <translation>Veuillez saisir une date valide entre le 1er janvier 100 apr. J.-C. et le 31 décembre 9999 apr. J.-C.</translation>
    </message>
    <message>
        <source>Please enter a number between -9999 and 9999</source>
        <translation>Veuillez saisir un nombre entre -9999 et 9999</translation>
    </message>
    <message>
        <source>Sorry, the resulting date is out of range.  I can only calculate dates between January 1, 100 A.D. and December 31, 9999 A.D.</source>
        <translation>Désolé, la date obtenue est hors limites. Je ne peux calculer que des dates comprises entre le 1er janvier 100 apr. J.-C. et le 31 décembre 9999 apr. J.-C.</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Semaines</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Ouvrés</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Quarters</source>
        <translation>Trimestres</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Années</translation>
    </message>
</context>
<context>
    <name>tolvane::FrmGuilt</name>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Don</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Web site</source>
        <translation>Site &amp;Web</translation>
    </message>
    <message>
        <source>Tolvane? was created by:</source>
        <translation>Tolvane? a été créé par :</translation>
    </message>
</context>
<context>
    <name>tolvane::FrmOpts</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Default start date</source>
        <translation>Date de départ</translation>
    </message>
    <message>
        <source>Results date format</source>
        <translation>Format des dates</translation>
    </message>
    <message>
        <source>Copy results to clipboard</source>
        <translation>Copier les résultats</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Current Date</source>
        <translation>Date du jour</translation>
    </message>
    <message>
        <source>Last Selected</source>
        <translation>Dernière</translation>
    </message>
    <message>
        <source>Short date</source>
        <translation>Courte</translation>
    </message>
    <message>
        <source>Medium date</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Long date</source>
        <translation>Longue</translation>
    </message>
</context>
</TS>
