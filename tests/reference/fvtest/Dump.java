package fvtest;

import java.io.ByteArrayInputStream;
import java.io.FileOutputStream;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.io.ObjectStreamClass;
import java.io.ObjectStreamField;
import java.io.Serializable;
import java.lang.reflect.Array;
import java.lang.reflect.Field;
import java.nio.file.Files;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.Date;
import java.util.IdentityHashMap;
import java.util.List;
import java.util.Vector;

// Reads a stream with the platform's own reader and prints its objects as
// canonical text: records and lists numbered by identity (a repeat prints
// "@n"), texts escaped, floats as the platform prints them. With a second
// argument it also writes what it read again, as a stream, to that file.
// Run with --add-opens java.base/java.util=ALL-UNNAMED (Vector's increment).
public final class Dump {
    private final IdentityHashMap<Object, Integer> ids = new IdentityHashMap<>();
    private final StringBuilder out = new StringBuilder();

    public static void main(String[] args) throws Exception {
        ByteArrayInputStream bytes = new ByteArrayInputStream(Files.readAllBytes(Paths.get(args[0])));
        List<Object> objects = new ArrayList<>();
        try (ObjectInputStream in = new ObjectInputStream(bytes)) {
            while (bytes.available() > 0)
                objects.add(in.readObject());
        }
        Dump dump = new Dump();
        for (Object object : objects) {
            dump.value(object);
            dump.out.append('\n');
        }
        System.out.print(dump.out);
        if (args.length > 1) {
            try (ObjectOutputStream again = new ObjectOutputStream(new FileOutputStream(args[1]))) {
                for (Object object : objects)
                    again.writeObject(object);
            }
        }
    }

    private void text(String text) {
        out.append('"');
        for (char c : text.toCharArray()) {
            if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\')
                out.append(c);
            else
                out.append(String.format("\\u%04x", (int) c));
        }
        out.append('"');
    }

    private void primitive(Object value) {
        if (value instanceof Character)
            out.append(String.format("'\\u%04x'", (int) (Character) value));
        else
            out.append(value);
    }

    private void list(List<?> list) throws Exception {
        out.append('[');
        for (int i = 0; i < list.size(); ++i) {
            if (i > 0)
                out.append(", ");
            value(list.get(i));
        }
        out.append(']');
    }

    private void value(Object value) throws Exception {
        if (value == null) {
            out.append("null");
            return;
        }
        if (value instanceof String) {
            text((String) value);
            return;
        }
        if (value instanceof Date) {
            out.append("Date(").append(((Date) value).getTime()).append(')');
            return;
        }
        Class<?> type = value.getClass();
        if (type.isArray()) {
            out.append(type.getName()).append('{');
            for (int i = 0; i < Array.getLength(value); ++i) {
                if (i > 0)
                    out.append(", ");
                if (type.getComponentType().isPrimitive())
                    primitive(Array.get(value, i));
                else
                    value(Array.get(value, i));
            }
            out.append('}');
            return;
        }
        Integer id = ids.get(value);
        if (id != null) {
            out.append('@').append(id);
            return;
        }
        id = ids.size() + 1;
        ids.put(value, id);
        out.append(type.getName()).append('#').append(id);
        if (value instanceof Vector) {
            Field increment = Vector.class.getDeclaredField("capacityIncrement");
            increment.setAccessible(true);
            out.append("(capacity=").append(((Vector<?>) value).capacity());
            out.append(", increment=").append(increment.get(value)).append(')');
            list((Vector<?>) value);
            return;
        }
        if (value instanceof ArrayList) {
            list((ArrayList<?>) value);
            return;
        }
        List<Class<?>> chain = new ArrayList<>();
        for (Class<?> level = type; level != null && Serializable.class.isAssignableFrom(level);
             level = level.getSuperclass())
            chain.add(0, level);
        out.append('{');
        boolean first = true;
        for (Class<?> level : chain) {
            for (ObjectStreamField streamField : ObjectStreamClass.lookup(level).getFields()) {
                if (!first)
                    out.append(", ");
                first = false;
                out.append(streamField.getName()).append('=');
                Field field = level.getDeclaredField(streamField.getName());
                field.setAccessible(true);
                if (streamField.isPrimitive())
                    primitive(field.get(value));
                else
                    value(field.get(value));
            }
        }
        out.append('}');
    }
}
