-- A seed for the stored settings (settings.db) that a run reads from its --data-dir folder.
-- Make a folder's file from it, then run with that folder:
--   mkdir -p /tmp/partida && sqlite3 /tmp/partida/settings.db < docs/settings-seed.sql
--   build/morbelix --headless --data-dir /tmp/partida --scene demo --dump /tmp/d.json
-- The layout is the one the game writes: the two marks below (a file without them, or with
-- other tables or columns, is not this game's and is moved aside) and one table of rows
-- (key, type, value), type "int" (a whole number of 32 bits), "float" or "string".
PRAGMA application_id = 1299333740;
PRAGMA user_version = 1;
CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value);
INSERT INTO settings (key, type, value) VALUES
    ('username', 'string', 'Brisko el grande'),
    ('_misPuntos', 'int', 1200),
    ('puntos1', 'int', 9000),
    ('puntos2', 'int', 4000),
    ('puntos3', 'int', 1200),
    ('puntosActuales', 'int', 1200),
    ('floatb', 'float', 2.5);
