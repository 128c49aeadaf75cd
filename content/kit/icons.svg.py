from kit import ICONS, icon, sheet

sheet(40, 40, map(icon, ICONS))
