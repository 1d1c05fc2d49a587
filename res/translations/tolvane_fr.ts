<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>FileMessages</name>
    <message>
        <source>The settings file %1 holds no settings Tolvane can read. The defaults are used for now; when the settings are saved, the file is kept beside them as %1.damaged-&lt;date and time&gt;.</source>
        <translation>Le fichier de réglages %1 ne contient aucun réglage que Tolvane sache lire. Les valeurs par défaut s’appliquent pour l’instant ; à l’enregistrement des réglages, le fichier est conservé à côté sous le nom %1.damaged-&lt;date et heure&gt;.</translation>
    </message>
    <message>
        <source>Another program kept the lock file %1 locked for %2 seconds.</source>
        <translation>Un autre programme a bloqué le fichier de verrouillage %1 pendant %2 secondes.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link, where only a lock file of Tolvane belongs.</source>
        <translation>%1 est un lien symbolique, alors que seul un fichier de verrouillage de Tolvane doit s'y trouver.</translation>
    </message>
    <message>
        <source>%1 is a folder, where a file belongs.</source>
        <translation>%1 est un dossier, alors qu'un fichier doit s'y trouver.</translation>
    </message>
    <message>
        <source>%1 is a pipe or a device, where a file belongs.</source>
        <translation>%1 est un tube ou un périphérique, alors qu'un fichier doit s'y trouver.</translation>
    </message>
    <message>
        <source>The folder for %1 cannot be made.</source>
        <translation>Impossible de créer le dossier de %1.</translation>
    </message>
    <message>
        <source>%1 holds no settings and could not be moved aside.</source>
        <translation>%1 ne contient aucun paramètre et n'a pas pu être mis de côté.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1 : %2.</translation>
    </message>
    <message>
        <source>Tolvane cannot tell whether it is already running: its lock file cannot be used.

%1

It starts anyway. If it runs twice, the settings of the one closed last are kept.</source>
        <translation>Tolvane ne peut pas savoir s'il est déjà en cours d'exécution : son fichier de verrouillage est inutilisable.

%1

Il démarre quand même. S'il s'exécute deux fois, les paramètres de la dernière instance fermée sont conservés.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1.

%2

The settings of this session are lost.</source>
        <translation>Les paramètres n'ont pas pu être enregistrés dans %1.

%2

Les paramètres de cette session sont perdus.</translation>
    </message>
</context>
<context>
    <name>RunMain</name>
    <message>
        <source>The weekend kept in the settings (%1) names no days off of a week. Saturday and Sunday are used until a weekend is chosen under Options, Business days.</source>
        <translation>Le week-end enregistré dans les réglages (%1) ne désigne aucun jour de repos de la semaine. Le samedi et le dimanche s’appliquent jusqu’au choix d’un week-end sous Options, Jours ouvrés.</translation>
    </message>
    <message>
        <source>The public holidays kept in the settings (%1) name no calendar this version knows. No public holidays are used until a calendar is chosen under Options, Business days.</source>
        <translation>Les jours fériés officiels enregistrés dans les réglages (%1) ne désignent aucun calendrier connu de cette version. Aucun jour férié officiel n’est appliqué tant qu’un calendrier n’est pas choisi sous Options, Jours ouvrés.</translation>
    </message>
    <message>
        <source>Some values in the settings are too long to be read back. Each is left as it is until its setting is changed:</source>
        <translation>Certaines valeurs des réglages sont trop longues pour être relues. Chacune est laissée telle quelle jusqu’à ce que son réglage soit modifié :</translation>
    </message>
    <message>
        <source>%1: %2 bytes, of which the first %3 are used</source>
        <translation>%1 : %2 octets, dont les %3 premiers sont utilisés</translation>
    </message>
    <message>
        <source>%1: %2 bytes, more than the %3 that can be read; not used</source>
        <translation>%1 : %2 octets, plus que les %3 qui peuvent être lus ; valeur non utilisée</translation>
    </message>
</context>
<context>
    <name>FrmTime</name>
    <message>
        <source>There is no business day from this date within 0100–9999 on this calendar.</source>
        <translation>Il n’y a aucun jour ouvré à partir de cette date entre 0100 et 9999 dans ce calendrier.</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Date de début</translation>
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
        <translation>Date de fin</translation>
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
        <translation>À &amp;propos</translation>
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
        <source>January 1, 100 A.D.</source>
        <extracomment>the first date as the date and range messages write it, word for word</extracomment>
        <translation>1er janvier 100 apr. J.-C.</translation>
    </message>
    <message>
        <source>December 31, 9999 A.D.</source>
        <extracomment>the last date as the date and range messages write it, word for word</extracomment>
        <translation>31 décembre 9999 apr. J.-C.</translation>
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
        <translation>Jours ouvrés</translation>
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
    <message>
        <source>%1 weekdays</source>
        <translation>%1 jours ouvrés</translation>
    </message>
</context>
<context>
    <name>tolvane::FrmBizDays</name>
    <message>
        <source>Business days</source>
        <translation>Jours ouvrés</translation>
    </message>
    <message>
        <source>Add a holiday file</source>
        <translation>Ajouter un fichier de jours fériés</translation>
    </message>
    <message>
        <source>Holiday files (*.txt *.ics);;All files (*)</source>
        <translation>Fichiers de jours fériés (*.txt *.ics);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>&amp;Weekend</source>
        <translation>&amp;Week-end</translation>
    </message>
    <message>
        <source>&amp;Holiday files</source>
        <translation>&amp;Fichiers de jours fériés</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Ajouter…</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>&amp;Count business days in End Date mode</source>
        <translation>&amp;Compter les jours ouvrés en mode Date de fin</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>%1 is a weekend day</source>
        <translation>%1 est un jour de week-end</translation>
    </message>
    <message>
        <source>Ticked days are no business days; one day at least stays a business day</source>
        <translation>Les jours cochés ne sont pas ouvrés ; un jour au moins reste ouvré</translation>
    </message>
    <message>
        <source>Holiday files</source>
        <translation>Fichiers de jours fériés</translation>
    </message>
    <message>
        <source>Lists of dates or iCalendar files whose days are no business days</source>
        <translation>Listes de dates ou fichiers iCalendar dont les jours ne sont pas ouvrés</translation>
    </message>
    <message>
        <source>Chooses a file of holidays; a file that cannot be read is refused</source>
        <translation>Choisit un fichier de jours fériés ; un fichier illisible est refusé</translation>
    </message>
    <message>
        <source>Remove the holiday file</source>
        <translation>Retirer le fichier de jours fériés</translation>
    </message>
    <message>
        <source>Count business days in End Date mode</source>
        <translation>Compter les jours ouvrés en mode Date de fin</translation>
    </message>
    <message>
        <source>Adds a third result line with the business days from the start to the end</source>
        <translation>Ajoute une troisième ligne avec les jours ouvrés du début à la fin</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Closes the business days; every change is already in effect</source>
        <translation>Ferme les jours ouvrés ; chaque changement est déjà appliqué</translation>
    </message>
    <message>
        <source>At most %1 holiday files can be chosen.</source>
        <translation>On peut choisir au plus %1 fichiers de jours fériés.</translation>
    </message>
    <message>
        <source>The path of this holiday file is too long to be kept:
%1</source>
        <translation>Le chemin de ce fichier de jours fériés est trop long pour être conservé :
%1</translation>
    </message>
    <message>
        <source>This holiday file cannot be used:
%1</source>
        <translation>Ce fichier de jours fériés est inutilisable :
%1</translation>
    </message>
    <message>
        <source>No holiday files: every day but the weekend is a business day.</source>
        <translation>Aucun fichier de jours fériés : chaque jour hors week-end est ouvré.</translation>
    </message>
    <message>
        <source>Weekend</source>
        <translation>Week-end</translation>
    </message>
    <message>
        <source>Takes the selected file off the list; the file itself stays</source>
        <translation>Retire de la liste le fichier sélectionné ; le fichier lui-même reste en place</translation>
    </message>
    <message>
        <source>One day of the week at least stays a business day.</source>
        <translation>Au moins un jour de la semaine reste ouvré.</translation>
    </message>
    <message>
        <source>The holiday files hold no dates: every day but the weekend is a business day.</source>
        <translation>Les fichiers de jours fériés ne contiennent aucune date : chaque jour hors week-end est ouvré.</translation>
    </message>
    <message>
        <source>Holidays: %1, from %2 to %3.</source>
        <translation>Jours fériés : %1, du %2 au %3.</translation>
    </message>
    <message>
        <source>None of them falls on a business day from today on.</source>
        <translation>À partir d’aujourd’hui, aucun ne tombe un jour ouvré.</translation>
    </message>
    <message>
        <source>Next on a business day: %1</source>
        <translation>Prochains un jour ouvré : %1</translation>
    </message>
    <message>
        <source>; </source>
        <comment>between dates in a list</comment>
        <translation> ; </translation>
    </message>
    <message>
        <source>Warning: the files hold no holidays after %1; later days count as business days.</source>
        <translation>Attention : les fichiers ne contiennent aucun jour férié après le %1 ; les jours suivants comptent comme ouvrés.</translation>
    </message>
    <message>
        <source>Warning: the files hold no holidays before %1; earlier days count as business days.</source>
        <translation>Attention : les fichiers ne contiennent aucun jour férié avant le %1 ; les jours précédents comptent comme ouvrés.</translation>
    </message>
    <message>
        <source>This holiday file holds no dates, so it changes no business day until dates are added to it:
%1</source>
        <translation>Ce fichier de jours fériés ne contient aucune date : il ne change aucun jour ouvré tant qu’on n’y en ajoute pas :
%1</translation>
    </message>
    <message>
        <source>&amp;Public holidays</source>
        <translation>&amp;Jours fériés officiels</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Public holidays</source>
        <translation>Jours fériés officiels</translation>
    </message>
    <message>
        <source>Public holidays: %1.</source>
        <translation>Jours fériés officiels : %1.</translation>
    </message>
    <message>
        <source>Dates in the holiday files: %1, from %2 to %3.</source>
        <translation>Dates des fichiers de jours fériés : %1, du %2 au %3.</translation>
    </message>
    <message>
        <source>Dates in the holiday files: none.</source>
        <translation>Dates des fichiers de jours fériés : aucune.</translation>
    </message>
    <message>
        <source>No day off falls on a business day from today on.</source>
        <translation>À partir d’aujourd’hui, aucun jour de repos ne tombe un jour ouvré.</translation>
    </message>
    <message>
        <source>from a holiday file</source>
        <translation>d’un fichier de jours fériés</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a holiday's name and its date</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The public holidays of a country or region, which are no business days; type any word of its name to find it, Enter to choose it</source>
        <translation>Les jours fériés officiels d’un pays ou d’une région, qui ne sont pas des jours ouvrés ; tapez un mot de son nom pour le trouver, Entrée pour le choisir</translation>
    </message>
</context>
<context>
    <name>tolvane::FrmGuilt</name>
    <message>
        <source>&amp;Donate</source>
        <translation>Faire un &amp;don</translation>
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
    <message>
        <source>About Tolvane</source>
        <translation>À propos de Tolvane</translation>
    </message>
    <message>
        <source>Maker's logo</source>
        <translation>Logo du créateur</translation>
    </message>
    <message>
        <source>Opens the home page in the web browser</source>
        <translation>Ouvre la page d'accueil dans le navigateur</translation>
    </message>
    <message>
        <source>The home page; opens it in the web browser</source>
        <translation>La page d'accueil ; l'ouvre dans le navigateur</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Faire un don</translation>
    </message>
    <message>
        <source>Opens the donation page in the web browser</source>
        <translation>Ouvre la page des dons dans le navigateur</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Ferme cette fenêtre</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>Site Web</translation>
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
        <translation>Date de début</translation>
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
    <message>
        <source>The start date the main window shows when Tolvane starts</source>
        <translation>La date de début affichée par la fenêtre principale au démarrage de Tolvane</translation>
    </message>
    <message>
        <source>The form of the dates in the result lines</source>
        <translation>La forme des dates dans les lignes de résultat</translation>
    </message>
    <message>
        <source>Puts result line 1 on the clipboard after each calculation</source>
        <translation>Place la ligne de résultat 1 dans le presse-papiers après chaque calcul</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Closes the options; every change is already in effect</source>
        <translation>Ferme les options ; chaque changement est déjà appliqué</translation>
    </message>
    <message>
        <source>&amp;Business days…</source>
        <translation>&amp;Jours ouvrés…</translation>
    </message>
    <message>
        <source>Business days</source>
        <translation>Jours ouvrés</translation>
    </message>
    <message>
        <source>The weekend and the holidays that Weekdays and End Date mode count by</source>
        <translation>Le week-end et les jours fériés selon lesquels comptent Jours ouvrés et le mode Date de fin</translation>
    </message>
</context>
<context>
    <name>tolvane::FrmTime</name>
    <message>
        <source>Reading the holiday files…</source>
        <translation>Lecture des fichiers de jours fériés…</translation>
    </message>
    <message>
        <source>Opens the default start date menu</source>
        <translation>Ouvre le menu de la date de début par défaut</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Date de début</translation>
    </message>
    <message>
        <source>The date to count from. Ctrl+; puts in today's date; Shift+F10 opens the default start date menu</source>
        <translation>La date à partir de laquelle compter. Ctrl+; insère la date du jour ; Maj+F10 ouvre le menu de la date de début par défaut</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Adds the count of units to the start date</source>
        <translation>Ajoute le nombre d'unités à la date de début</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>How many units to add; a negative count goes back</source>
        <translation>Combien d'unités ajouter ; un nombre négatif revient en arrière</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Unit of the count: hours, days, weeks, weekdays, months, quarters or years</source>
        <translation>Unité du nombre : heures, jours, semaines, jours ouvrés, mois, trimestres ou années</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>Date de fin</translation>
    </message>
    <message>
        <source>Measures the time from the start date to the end date</source>
        <translation>Mesure le temps de la date de début à la date de fin</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Date de fin</translation>
    </message>
    <message>
        <source>The date to measure to. Ctrl+; puts in today's date</source>
        <translation>La date jusqu'à laquelle mesurer. Ctrl+; insère la date du jour</translation>
    </message>
    <message>
        <source>Opens the automatic copy menu; Shift+F10 outside the start date field</source>
        <translation>Ouvre le menu de copie automatique ; Maj+F10 hors du champ de la date de début</translation>
    </message>
    <message>
        <source>Ctrl+1 copies this line</source>
        <translation>Ctrl+1 copie cette ligne</translation>
    </message>
    <message>
        <source>Ctrl+2 copies this line</source>
        <translation>Ctrl+2 copie cette ligne</translation>
    </message>
    <message>
        <source>Ctrl+3 copies this line</source>
        <translation>Ctrl+3 copie cette ligne</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Calculates the results</source>
        <translation>Calcule les résultats</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Opens the options</source>
        <translation>Ouvre les options</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Tells who made Tolvane</source>
        <translation>Indique qui a créé Tolvane</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Closes Tolvane; Esc does the same</source>
        <translation>Ferme Tolvane ; Échap fait de même</translation>
    </message>
    <message>
        <source>Result line %1</source>
        <translation>Ligne de résultat %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>The business calendar cannot be used:
%1</source>
        <translation>Le calendrier des jours ouvrés est inutilisable :
%1</translation>
    </message>
    <message>
        <source>no day</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Business days: %1 off; no holiday files.</source>
        <translation>Jours ouvrés : jours de repos : %1 ; aucun fichier de jours fériés.</translation>
    </message>
    <message>
        <source>Business days: %1 off; holidays from %2.</source>
        <translation>Jours ouvrés : jours de repos : %1 ; jours fériés de %2.</translation>
    </message>
    <message>
        <source>Business days: %1 off; public holidays of %2; no holiday files.</source>
        <translation>Jours ouvrés : jours de repos : %1 ; jours fériés officiels : %2 ; aucun fichier de jours fériés.</translation>
    </message>
    <message>
        <source>Business days: %1 off; public holidays of %2; holidays from %3.</source>
        <translation>Jours ouvrés : jours de repos : %1 ; jours fériés officiels : %2 ; jours fériés de %3.</translation>
    </message>
    <message>
        <source>no weekend</source>
        <translation>pas de week-end</translation>
    </message>
    <message>
        <source>%1 off</source>
        <comment>the days of the weekend</comment>
        <translation>repos : %1</translation>
    </message>
    <message>
        <source>Business days: %1</source>
        <comment>the calendar the Weekdays unit counts by</comment>
        <translation>Jours ouvrés : %1</translation>
    </message>
    <message>
        <source>; </source>
        <comment>between the parts of the calendar line</comment>
        <translation> ; </translation>
    </message>
</context>
<context>
    <name>CalendarNames</name>
    <message>
        <source>Australia</source>
        <translation>Australie</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Autriche</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>Belgique</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brésil</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Canada</translation>
    </message>
    <message>
        <source>Czechia</source>
        <translation>Tchéquie</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Danemark</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finlande</translation>
    </message>
    <message>
        <source>France</source>
        <translation>France</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Allemagne</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Irlande</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italie</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japon</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Luxembourg</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Mexique</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Pays-Bas</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>Nouvelle-Zélande</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norvège</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Pologne</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugal</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Espagne</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Suède</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Royaume-Uni</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>États-Unis</translation>
    </message>
    <message>
        <source>Baden-Württemberg</source>
        <translation>Bade-Wurtemberg</translation>
    </message>
    <message>
        <source>Bavaria</source>
        <translation>Bavière</translation>
    </message>
    <message>
        <source>Berlin</source>
        <translation>Berlin</translation>
    </message>
    <message>
        <source>Brandenburg</source>
        <translation>Brandebourg</translation>
    </message>
    <message>
        <source>Bremen</source>
        <translation>Brême</translation>
    </message>
    <message>
        <source>Hamburg</source>
        <translation>Hambourg</translation>
    </message>
    <message>
        <source>Hesse</source>
        <translation>Hesse</translation>
    </message>
    <message>
        <source>Lower Saxony</source>
        <translation>Basse-Saxe</translation>
    </message>
    <message>
        <source>Mecklenburg-Vorpommern</source>
        <translation>Mecklembourg-Poméranie-Occidentale</translation>
    </message>
    <message>
        <source>North Rhine-Westphalia</source>
        <translation>Rhénanie-du-Nord-Westphalie</translation>
    </message>
    <message>
        <source>Rhineland-Palatinate</source>
        <translation>Rhénanie-Palatinat</translation>
    </message>
    <message>
        <source>Saarland</source>
        <translation>Sarre</translation>
    </message>
    <message>
        <source>Saxony</source>
        <translation>Saxe</translation>
    </message>
    <message>
        <source>Saxony-Anhalt</source>
        <translation>Saxe-Anhalt</translation>
    </message>
    <message>
        <source>Schleswig-Holstein</source>
        <translation>Schleswig-Holstein</translation>
    </message>
    <message>
        <source>Thuringia</source>
        <translation>Thuringe</translation>
    </message>
    <message>
        <source>Alsace-Moselle</source>
        <translation>Alsace-Moselle</translation>
    </message>
    <message>
        <source>England and Wales</source>
        <translation>Angleterre et pays de Galles</translation>
    </message>
    <message>
        <source>Northern Ireland</source>
        <translation>Irlande du Nord</translation>
    </message>
    <message>
        <source>Scotland</source>
        <translation>Écosse</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <comment>a country and one of its regions</comment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>the language of this catalogue as a locale name (de, pt_BR, ja): the calendar names sort by its rules</extracomment>
        <translation>fr</translation>
    </message>
</context>
<context>
    <name>CalendarReadings</name>
    <message>
        <source>Australia</source>
        <extracomment>how the name is read, for sorting: kana for a name in kanji (日本: にほん); empty where the name itself sorts right</extracomment>
        <translation></translation>
    </message>
    <message>
        <source>Austria</source>
        <translation></translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation></translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation></translation>
    </message>
    <message>
        <source>Canada</source>
        <translation></translation>
    </message>
    <message>
        <source>Czechia</source>
        <translation></translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation></translation>
    </message>
    <message>
        <source>Finland</source>
        <translation></translation>
    </message>
    <message>
        <source>France</source>
        <translation></translation>
    </message>
    <message>
        <source>Germany</source>
        <translation></translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation></translation>
    </message>
    <message>
        <source>Italy</source>
        <translation></translation>
    </message>
    <message>
        <source>Japan</source>
        <translation></translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation></translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation></translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation></translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation></translation>
    </message>
    <message>
        <source>Norway</source>
        <translation></translation>
    </message>
    <message>
        <source>Poland</source>
        <translation></translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation></translation>
    </message>
    <message>
        <source>Spain</source>
        <translation></translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation></translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation></translation>
    </message>
    <message>
        <source>United States</source>
        <translation></translation>
    </message>
    <message>
        <source>Baden-Württemberg</source>
        <translation></translation>
    </message>
    <message>
        <source>Bavaria</source>
        <translation></translation>
    </message>
    <message>
        <source>Berlin</source>
        <translation></translation>
    </message>
    <message>
        <source>Brandenburg</source>
        <translation></translation>
    </message>
    <message>
        <source>Bremen</source>
        <translation></translation>
    </message>
    <message>
        <source>Hamburg</source>
        <translation></translation>
    </message>
    <message>
        <source>Hesse</source>
        <translation></translation>
    </message>
    <message>
        <source>Lower Saxony</source>
        <translation></translation>
    </message>
    <message>
        <source>Mecklenburg-Vorpommern</source>
        <translation></translation>
    </message>
    <message>
        <source>North Rhine-Westphalia</source>
        <translation></translation>
    </message>
    <message>
        <source>Rhineland-Palatinate</source>
        <translation></translation>
    </message>
    <message>
        <source>Saarland</source>
        <translation></translation>
    </message>
    <message>
        <source>Saxony</source>
        <translation></translation>
    </message>
    <message>
        <source>Saxony-Anhalt</source>
        <translation></translation>
    </message>
    <message>
        <source>Schleswig-Holstein</source>
        <translation></translation>
    </message>
    <message>
        <source>Thuringia</source>
        <translation></translation>
    </message>
    <message>
        <source>Alsace-Moselle</source>
        <translation></translation>
    </message>
    <message>
        <source>England and Wales</source>
        <translation></translation>
    </message>
    <message>
        <source>Northern Ireland</source>
        <translation></translation>
    </message>
    <message>
        <source>Scotland</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>HolidayMessages</name>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, ligne %2 : %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <translation>ce fichier n’existe pas.</translation>
    </message>
    <message>
        <source>you have no permission to read it.</source>
        <translation>vous n’avez pas le droit de le lire.</translation>
    </message>
    <message>
        <source>it is a folder, a pipe, a device or a socket, not a file.</source>
        <translation>c’est un dossier, un tube, un périphérique ou un socket, pas un fichier.</translation>
    </message>
    <message>
        <source>it cannot be read (%1).</source>
        <translation>il ne peut pas être lu (%1).</translation>
    </message>
    <message>
        <source>it is larger than 64 MiB, the most a holiday file may hold.</source>
        <translation>il dépasse 64 Mio, la taille maximale d’un fichier de jours fériés.</translation>
    </message>
    <message>
        <source>it is saved as UTF-16 text. Save it as UTF-8 and add it again.</source>
        <translation>il est enregistré en UTF-16. Enregistrez-le en UTF-8, puis ajoutez-le de nouveau.</translation>
    </message>
    <message>
        <source>it is saved as UTF-32 text. Save it as UTF-8 and add it again.</source>
        <translation>il est enregistré en UTF-32. Enregistrez-le en UTF-8, puis ajoutez-le de nouveau.</translation>
    </message>
    <message>
        <source>iCalendar files cannot be read here: the iCalendar library (%1) cannot be loaded.</source>
        <translation>les fichiers iCalendar ne peuvent pas être lus ici : la bibliothèque iCalendar (%1) ne se charge pas.</translation>
    </message>
    <message>
        <source>this line is not a date from 0100-01-01 to 9999-12-31 written as YYYY-MM-DD: %1</source>
        <translation>cette ligne n’est pas une date de 0100-01-01 à 9999-12-31 écrite AAAA-MM-JJ : %1</translation>
    </message>
    <message>
        <source>the calendar is not complete: the BEGIN on this line has no END.</source>
        <translation>le calendrier est incomplet : le BEGIN de cette ligne n’a pas de END.</translation>
    </message>
    <message>
        <source>the name of this property cannot be read: %1</source>
        <translation>le nom de cette propriété est illisible : %1</translation>
    </message>
    <message>
        <source>a parameter of this property cannot be read: %1</source>
        <translation>un paramètre de cette propriété est illisible : %1</translation>
    </message>
    <message>
        <source>the value of this property cannot be read: %1</source>
        <translation>la valeur de cette propriété est illisible : %1</translation>
    </message>
    <message>
        <source>this line cannot be read: %1</source>
        <translation>cette ligne est illisible : %1</translation>
    </message>
    <message>
        <source>the start (DTSTART) is not a valid date: %1</source>
        <translation>le début (DTSTART) n’est pas une date valide : %1</translation>
    </message>
    <message>
        <source>an excluded date (EXDATE) is not a valid date: %1</source>
        <translation>une date exclue (EXDATE) n’est pas une date valide : %1</translation>
    </message>
    <message>
        <source>an added date (RDATE) is not a valid date or period: %1</source>
        <translation>une date ajoutée (RDATE) n’est ni une date ni une période valide : %1</translation>
    </message>
    <message>
        <source>an added period (RDATE) ends before it starts: %1</source>
        <translation>une période ajoutée (RDATE) se termine avant de commencer : %1</translation>
    </message>
    <message>
        <source>the repeat rule (RRULE) cannot be read: %1</source>
        <translation>la règle de répétition (RRULE) est illisible : %1</translation>
    </message>
    <message>
        <source>the repeat rule (RRULE) repeats more often than daily, which an all-day event cannot: %1</source>
        <translation>la règle de répétition (RRULE) se répète plus d’une fois par jour, ce qu’un événement d’une journée entière ne peut pas : %1</translation>
    </message>
    <message>
        <source>the repeat rule (RRULE) repeats only over more than 400 years and reaches outside the years 1583 to 2582: %1</source>
        <translation>la règle de répétition (RRULE) ne se répète qu’en plus de 400 ans et sort des années 1583 à 2582 : %1</translation>
    </message>
    <message>
        <source>the repeat rule&apos;s COUNT reaches past the year 2582: %1</source>
        <translation>le nombre de répétitions (COUNT) de la règle dépasse l’année 2582 : %1</translation>
    </message>
    <message>
        <source>the repeat rule (RRULE) never falls on any day, so the event would have no dates: %1</source>
        <translation>la règle de répétition (RRULE) ne tombe sur aucun jour, l’événement n’aurait donc aucune date : %1</translation>
    </message>
    <message>
        <source>the date of the occurrence this event replaces (RECURRENCE-ID) is not a valid date: %1</source>
        <translation>la date de l’occurrence que cet événement remplace (RECURRENCE-ID) n’est pas une date valide : %1</translation>
    </message>
    <message>
        <source>this event replaces an occurrence and every one after it (RANGE), which is not read here. Save the series as two series and add the file again: %1</source>
        <translation>cet événement remplace une occurrence et toutes les suivantes (RANGE), ce qui n’est pas lu ici. Enregistrez la série en deux séries et ajoutez de nouveau le fichier : %1</translation>
    </message>
    <message>
        <source>its events repeat too often, in too many ways, to be laid out in time; reading stopped at this rule: %1</source>
        <translation>ses événements se répètent trop souvent, de trop de façons, pour être calculés à temps ; la lecture s’est arrêtée à cette règle : %1</translation>
    </message>
    <message>
        <source>it holds too much to be read in time; reading stopped here.</source>
        <translation>il contient trop de choses pour être lu à temps ; la lecture s’est arrêtée ici.</translation>
    </message>
    <message>
        <source>the event that begins here is larger than 1 MiB.</source>
        <translation>l’événement qui commence ici dépasse 1 Mio.</translation>
    </message>
    <message>
        <source>This holiday file holds no dates; it is kept in the list, but changes nothing:
%1</source>
        <translation>Ce fichier de jours fériés ne contient aucune date ; il reste dans la liste, mais ne change rien :
%1</translation>
    </message>
    <message>
        <source>The path of this holiday file holds a line break or another control character, which the settings cannot keep:
%1</source>
        <translation>Le chemin de ce fichier de jours fériés contient un saut de ligne ou un autre caractère de contrôle que les réglages ne peuvent pas conserver :
%1</translation>
    </message>
    <message>
        <source>The path of this holiday file begins or ends with a space, which the settings cannot keep:
%1</source>
        <translation>Le chemin de ce fichier de jours fériés commence ou se termine par une espace que les réglages ne peuvent pas conserver :
%1</translation>
    </message>
    <message>
        <source>The path of this holiday file cannot be kept in the settings as it is:
%1</source>
        <translation>Le chemin de ce fichier de jours fériés ne peut pas être conservé tel quel dans les réglages :
%1</translation>
    </message>
</context>
</TS>
